#pragma once
// The single player's round: bullets against the fuse at the chosen place,
// and a black curtain over the shelf while the level changes.

#include "modes/common/BulletRoundRules.hpp"

namespace sagerun {

class TFormMain;

class TSingleRules : public TBulletRoundRules {
public:
    explicit TSingleRules(TFormMain& form) : form_(form) {}

    // The level change in progress: the shelf is hidden.
    bool LevelBlackout = false;

    int RoundMusic(const TRound& round) const override;
    std::string EnterPanel() const override { return LevelBlackout ? "Black.dat" : ""; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

private:
    TFormMain& form_;
};

}  // namespace sagerun
