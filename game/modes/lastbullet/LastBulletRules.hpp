#pragma once
// The rules of a round under the Last Bullet: one bullet, no warning about
// it, the barrel bandit opens the round and throws his bomb when the bullet
// is wasted.

#include <functional>

#include "round/RoundRulesClass.hpp"

namespace sagerun {

class TLastBulletRules : public TRoundRules {
   public:
    // Where the barrel bandit and the level flow plug in; each is optional.
    // Without the bandit the keyboard opens at once and a wasted bullet
    // loses the round; without the flow the side that fired wins it.
    std::function<void()> BarrelBanditComesOn;
    std::function<void()> BarrelBanditThrows;
    std::function<void(TActiveTurn winner)> RoundCompleted;

    void ArrangeControls(TRound& round) override;
    void RoundLive(TRound& round) override;
    void WrongPick(TRound& round) override;
    void RoundWon(TRound& round) override;
    void OutOfBullets(TRound& round) override;
    bool GuestsWatch() const override { return false; }
};

}  // namespace sagerun
