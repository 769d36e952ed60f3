#pragma once
// The single player's round: bullets against the fuse at the chosen place,
// and a black curtain over the shelf while the level changes.

#include <functional>

#include "modes/common/BulletRoundRules.hpp"

namespace sagerun {

class TSingleRules : public TBulletRoundRules {
   public:
    // The level change in progress: the shelf is hidden behind DrawCurtain.
    bool LevelBlackout = false;
    std::function<void()> DrawCurtain;

    int RoundMusic(const TRound& round) const override;
    std::string EnterPanel() const override { return LevelBlackout ? "Black.dat" : ""; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
};

}  // namespace sagerun
