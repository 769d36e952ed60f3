#pragma once
// The single player's round: bullets against the fuse at the chosen place,
// coins onto the scale and prize items (Prizes), and the single player's own
// pieces of the round (Level: the level and money displays, the coins that
// flow to the total, the black curtain while the level changes).

#include "AssetNames.hpp"
#include "modes/prizes/BulletRoundRules.hpp"

namespace sagerun {

class TSingleRules : public TBulletRoundRules {
   public:
    // The level change in progress: a black curtain hides the shelf.
    bool LevelBlackout = false;
    TRoundPainter* Level = nullptr;

    int RoundMusic(const TRound& round) const override;
    std::string EnterPanel() const override { return LevelBlackout ? pic::Black : ""; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
};

}  // namespace sagerun
