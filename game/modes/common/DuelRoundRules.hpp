#pragma once
// The rules of a duel round against a computer challenger (versus computer
// and the career's challenger levels): no bullets, the turn passes with a
// miss and stays with a hit, and the round goes to the side that fired the
// letter that completed it.

#include <functional>

#include "round/RoundRulesClass.hpp"

namespace sagerun {

class TDuelRoundRules : public TRoundRules {
   public:
    // Where the challenger and the match flow plug in; each is optional.
    std::function<void()> AskChallenger;    // the challenger's turn to pick
    std::function<void()> ResetChallenger;  // before the next round
    // The round was completed by `winner`; without it the hero wins
    // (Yeehaa) or is shocked (YouMissed).
    std::function<void(TActiveTurn winner)> DuelRoundWon;

    void RoundLive(TRound& round) override;
    void WrongPick(TRound& round) override;
    void CorrectPick(TRound& round) override;
    void RoundWon(TRound& round) override;
    void AfterRoundComment(TRound& round) override;

   protected:
    void Ask() {
        if (AskChallenger) AskChallenger();
    }
};

// The closing of a duel or Last Bullet round until its mode decides: the
// side that fired the last letter wins it.
void CloseRoundForTheShooter(TRound& round);

}  // namespace sagerun
