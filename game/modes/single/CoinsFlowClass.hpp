#pragma once
// The stream of coins that carries a cleared level's money from the bag of
// the coin scale into the player's total in the top right corner. The coins
// follow one recorded path ("CoinFlow.mrc"), each with a little random
// spread; every coin that leaves the bag and every coin that arrives is
// reported, and the single player's transfer turns those into money.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/MovePath.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TCoinsFlow : public TStageObject {
   public:
    static constexpr int kSlots = 40;

    struct TCoin {
        bool Active = false;
        SDL_Point Pos{-99, -99};
        int Step = 0;  // point of the path
        int Spin = 0;
        int Kind = 1;
        int OffsetX = 0, OffsetY = 0;
    };

    explicit TCoinsFlow(RandomSource& random) : random_(random) {}

    std::string CoinImg = img::CoinRain;
    std::string ArriveSound = snd::StarArrives;
    int GlobalAdjustX = -20, GlobalAdjustY = -10;
    std::filesystem::path MoveRecPath;  // the folder of "CoinFlow.mrc"
    bool Visible = true;

    std::function<void(TCoinsFlow&)> OnOneCoinFlown;
    std::function<void(TCoinsFlow&)> OnOneCoinArrives;

    // Reads the path; a file that cannot be read leaves the path empty (every
    // coin arrives as soon as it leaves) and its message is returned.
    std::string LoadFlowPath();
    // 50 coins over 112 frames.
    void StartFlow();
    void ResetFlow();
    bool IsFlowing() const;
    void Draw();

    int CoinCount() const { return coinCount_; }
    const TCoin& Coin(int slot) const { return coins_[slot - 1]; }  // 1..40
    TMovePath& FlowPath() { return path_; }
    const std::string& Schedule() const { return schedule_; }

   private:
    void Arrive(TCoin& coin);

    RandomSource& random_;
    TMovePath path_;
    TCoin coins_[kSlots];
    int slot_ = 0;
    std::string schedule_;
    int coinCount_ = 50;
};

}  // namespace sagerun
