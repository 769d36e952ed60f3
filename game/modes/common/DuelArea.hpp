#pragma once
// The objects of the duels, shared by the versus matches and the career's
// challenger levels: the challenger, the turn marker and the score bar. The
// area makes them, hands their events to the round, and joins them to the
// rules of each mode that duels; those rules draw them while they are in
// play.

#include "modes/common/ChallengerClass.hpp"
#include "modes/common/DuelRoundRules.hpp"
#include "modes/common/TurnInfoClass.hpp"
#include "modes/common/VersusBarClass.hpp"
#include "shell/GameAreaClass.hpp"

namespace sagerun {

class TFormMain;

class TDuelArea : public TGameArea {
   public:
    explicit TDuelArea(TFormMain& form);
    void DescribeScreens(TScreenTable&) override {}

    // The rules point at the marker and the bar (and the challenger).
    void Attach(TTwoSidedRules& rules);
    void Attach(TDuelRoundRules& rules);

    TChallenger Challenger;
    TTurnInfo TurnInfo;
    TVersusBar VersusBar;
};

}  // namespace sagerun
