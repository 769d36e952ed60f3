#pragma once
// The rules of a round under the Last Bullet: one bullet, no warning about
// it, the barrel bandit opens the round and throws his bomb when the bullet
// is wasted. The Last Bullet mode and the career's last-bullet level both
// play by them; the game around (modes/showdown/BarrelShowdown) plugs its
// bandit and level flow into the seams below.

#include <functional>

#include "round/RoundRules.hpp"

namespace sagerun {

class TLastBulletRules : public TRoundRules {
   public:
    // Where the barrel bandit and the level flow plug in; each is optional.
    // Without the bandit the keyboard opens at once and a wasted bullet
    // loses the round; without the flow the side that fired wins it.
    std::function<void()> BarrelBanditComesOn;
    std::function<void()> BarrelBanditThrows;
    std::function<void(TActiveTurn winner)> RoundCompleted;
    // The bandit, the star board and the level display, drawn at their
    // layers of the round's frame while these rules are in play.
    TRoundPainter* Painter = nullptr;

    void LevelControls(TLevelPlan& plan) const override { plan.GuessNowShown = false; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
    void RoundLive(TRound& round) override;
    void WrongPick(TRound& round) override;
    void RoundWon(TRound& round) override;
    void OutOfBullets(TRound& round) override;

    // How the game ends, after the bandit's part (explosions, the hero, the
    // bottles, the barrel): by default the YouLose caption for a bomb and
    // the YouWin caption for the barrel shot, whose ends carry the game on.
    virtual void BombLanded(TRound& round);
    virtual void BarrelHit(TRound& round);
};

}  // namespace sagerun
