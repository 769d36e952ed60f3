#pragma once
// The objects of the duels, shared by the versus matches and the career's
// challenger levels: the challenger, the turn marker and the score bar. The
// area makes them, hands their events to the round, and joins them to the
// rules of each mode that duels; those rules draw them while they are in
// play.

#include "modes/duel/ChallengerClass.hpp"
#include "modes/duel/DuelRoundRules.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "shell/GameArea.hpp"

namespace sagerun {

class TGame;

class TDuelArea : public TGameArea {
   public:
    explicit TDuelArea(TGame& form);
    void DescribeScreens(TScreenTable&) override {}

    // The rules point at the marker and the bar (and the challenger).
    void Attach(TTwoSidedRules& rules);
    void Attach(TDuelRoundRules& rules);

    TChallenger Challenger;
    TTurnInfo TurnInfo;
    TVersusBar VersusBar;
};

}  // namespace sagerun
