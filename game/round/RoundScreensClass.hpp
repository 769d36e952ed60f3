#pragma once
// The round's scene and the Guess Now dialogs over it.

#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TRoundScreens : public TGameArea {
   public:
    explicit TRoundScreens(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    TGameLink GuessNowOKLink, GuessNowCancelLink, GuessNowSorryOKLink;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
