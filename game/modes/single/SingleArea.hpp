#pragma once
// The single player: an endless ladder of ever harder levels on one topic
// and one place. Its topic selection screen and its rules.

#include "modes/single/SingleRules.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TSingleArea : public TGameArea {
   public:
    explicit TSingleArea(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override { Rules.LevelBlackout = false; }

    TSingleRules Rules;
    TGameLink StartSingleLink, SingleBackLink;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
