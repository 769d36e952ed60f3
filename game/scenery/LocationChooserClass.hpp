#pragma once
// The place chooser of the single player and versus selections: the two
// arrows under the place's picture.

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TLocationChooser : public TGameArea {
   public:
    explicit TLocationChooser(TFormMain& form);
    void DescribeScreens(TScreenTable&) override {}

    // The place the player chose (a random place is drawn for each level
    // when the chooser stands on "any place").
    TBackgroundKind ChosenPlace(RandomSource& random) const;

    TGameLink LocationDownLink, LocationUpLink;
};

}  // namespace sagerun
