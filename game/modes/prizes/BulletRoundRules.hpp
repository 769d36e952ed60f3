#pragma once
// The rules of a round played with bullets against the fuse (the single
// player's levels and the career's ordinary levels): a miss spends a bullet,
// a short phrase earns more, the last bullet is announced, the round is won
// with at least one bullet left, and a full coin scale ends the level. The
// mode's coins and items (Prizes) take the letters, the stars, the mouse and
// the Guess Now bonus.

#include <functional>

#include "round/RoundRules.hpp"

namespace sagerun {

class TCoinsAndItems;

class TBulletRoundRules : public TRoundRules {
   public:
    // The coin scale and the items of the mode; none: the round pays nothing.
    TCoinsAndItems* Prizes = nullptr;

    // Where the mode plugs in its coin scale and its level flow. Each is
    // optional; without it the round does what is written beside it.
    std::function<bool()> GoalReached;  // the coin scale is full; false without it
    std::function<void()> LevelEnds;    // the goal was reached; without it: next round
    std::function<void()> RoundLost;    // end of a loss comment; without it: game over

    bool ShortPhraseBonus() const override { return true; }
    bool GuestsWatch() const override { return true; }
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
    void TypedKey(TRound& round, char c) override;
    bool GuessNowByKey() const override { return true; }

    void PlaceChanged(TRound& round) override;
    void BottleScored(TRound& round, int points, char letter) override;
    void StarAcquired(TRound& round, SDL_Point at, TItemIconKind kind) override;
    void ItemReturned(TRound& round) override;
    void GuessNowSolved(TRound& round) override;
    void MouseMove(TRound& round, int x, int y) override;
    void MouseDown(TRound& round, int button, int x, int y) override;
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

   protected:
    bool Goal() const { return GoalReached && GoalReached(); }
    // The hero's pose for a won round.
    virtual void WinPose(TRound& round);
};

// A round lost with the last bullet: the hero slumps, an item in hand is put
// away, the answer falls off the shelf under the YouLose caption.
void LoseRoundOnBullets(TRound& round);

}  // namespace sagerun
