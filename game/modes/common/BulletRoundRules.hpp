#pragma once
// The rules of a round played with bullets against the fuse (the single
// player's levels and the career's ordinary levels): a miss spends a bullet,
// a short phrase earns more, the last bullet is announced, the round is won
// with at least one bullet left, and a full coin scale ends the level.

#include <functional>

#include "round/RoundRulesClass.hpp"

namespace sagerun {

class TBulletRoundRules : public TRoundRules {
   public:
    // Where the mode plugs in its coin scale and its level flow. Each is
    // optional; without it the round does what is written beside it.
    std::function<bool()> GoalReached;  // the coin scale is full; false without it
    std::function<void()> LevelEnds;    // the goal was reached; without it: next round
    std::function<void()> RoundLost;    // end of a loss comment; without it: game over

    void ArrangeControls(TRound& round) override;
    bool ShortPhraseBonus() const override { return true; }
    void RoundLive(TRound& round) override;
    void WrongPick(TRound& round) override;
    void CorrectPick(TRound& round) override;
    void BulletSpent(TRound& round) override;
    bool WinCounts(const TRound& round) const override;
    void RoundWon(TRound& round) override;
    void OutOfBullets(TRound& round) override;
    void AfterRoundComment(TRound& round) override;
    void RoundLostCommentEnds(TRound& round) override;
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    bool GuessNowByKey() const override { return true; }

   protected:
    bool Goal() const { return GoalReached && GoalReached(); }
    // The hero's pose for a won round.
    virtual void WinPose(TRound& round);
};

// A round lost with the last bullet: the hero slumps, an item in hand is put
// away, the answer falls off the shelf under the YouLose caption.
void LoseRoundOnBullets(TRound& round);

}  // namespace sagerun
