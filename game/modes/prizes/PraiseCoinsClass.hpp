#pragma once
// Coins thrown around the hero to praise a perfect round or a won level:
// each follows one of ten recorded drop paths from his raised hand to the
// floor, where it stays until the next reset. The paths were recorded for the
// hero standing at (273, 165); RowdyAdjustX/Y shift them to where he stands.

#include <filesystem>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/MovePath.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TPraiseCoins : public TStageObject {
   public:
    static constexpr int kSlots = 50;
    static constexpr int kPaths = 10;

    struct TCoin {
        bool Active = false;
        int Path = 1;  // 1..10
        int Step = 0;  // point of the path, 1..300
        int Spin = 0;
        int Kind = 1;  // 1..2
        int OffsetX = 0, OffsetY = 0;
        bool Landed = false;
    };

    explicit TPraiseCoins(RandomSource& random) : random_(random) {}

    std::string CoinImg = img::PraiseCoins;
    int KindAnimCount = 8;  // patterns per coin kind
    std::string CoinSoundName = snd::PraiseCoin;
    std::filesystem::path Path;  // the folder of "DropCoin1.mrc" ... "DropCoin10.mrc"
    int RowdyAdjustX = 0, RowdyAdjustY = 0;
    bool Visible = true;

    // Reads the ten drop paths. A path that cannot be read stays empty (its
    // coins land where they start) and its file's message is returned;
    // empty when all ten were read.
    std::string LoadDropPaths();
    // 25 coins over 56 frames (short) or 50 over 114 (long).
    void Praise(bool longPraise);
    void ResetPraise();
    void Draw();

    // Inspection.
    const TCoin& Coin(int slot) const { return coins_[slot - 1]; }  // 1..50
    int ActiveCount() const;
    const std::string& Schedule() const { return schedule_; }
    TMovePath& DropPath(int n) { return paths_[n - 1]; }  // 1..10

   private:
    RandomSource& random_;
    TMovePath paths_[kPaths];
    TCoin coins_[kSlots];
    int slot_ = 0;
    std::string schedule_;
};

}  // namespace sagerun
