#pragma once
// The place chooser of the single player and versus selections: the two
// arrows under the place's picture.

#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TLocationChooser : public TGameArea {
   public:
    explicit TLocationChooser(TFormMain& form);
    void DescribeScreens(TScreenTable&) override {}

    TGameLink LocationDownLink, LocationUpLink;
};

}  // namespace sagerun
