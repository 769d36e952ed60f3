/*
 * Drops coins along recorded paths by a schedule read one character per frame. Praise sets the
 * schedule; Draw takes its first character, starts a coin when that is 1, then moves and paints
 * the active coins. Path has to be set before LoadDropPaths runs. A landed coin stays where it
 * lies until its place in coins_ is reused or ResetPraise clears it.
 */
#include "modes/prizes/PraiseCoinsClass.hpp"

#include <algorithm>
#include <stdexcept>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

const std::string kShortPraise = "10001010010010001011000100100100111001110001100101001111";
const std::string kLongPraise =
    "1000101001001000101100010010010011100111000110010100111100100010100100100010110001001001"
    "00111001110001100101001111";
const std::string kSpin = "0011223344556677";

}  // namespace

std::string TPraiseCoins::LoadDropPaths() {
    std::string messages;
    for (int n = 1; n <= kPaths; ++n) {
        const std::string problem =
            paths_[n - 1].Load(Path / ("DropCoin" + std::to_string(n) + ".mrc"));
        // A path that fails does not stop the others; the problems are joined with line breaks,
        // and an empty result means none was reported.
        if (problem.empty()) continue;
        if (!messages.empty()) messages += "\n";
        messages += problem;
    }
    return messages;
}

void TPraiseCoins::Praise(bool longPraise) {
    schedule_ = longPraise ? kLongPraise : kShortPraise;
}

void TPraiseCoins::ResetPraise() {
    schedule_.clear();
    for (TCoin& coin : coins_) coin = TCoin{};
}

int TPraiseCoins::ActiveCount() const {
    return int(std::count_if(std::begin(coins_), std::end(coins_),
                             [](const TCoin& c) { return c.Active; }));
}

void TPraiseCoins::Draw() {
    if (!Visible) return;
    if (!schedule_.empty()) {
        const char start = schedule_.front();
        schedule_.erase(0, 1);
        if (start == '1') {
            // Places are taken in a ring, so a new coin overwrites the oldest one once the ring
            // has gone round.
            slot_ = slot_ % kSlots + 1;
            TCoin& coin = coins_[slot_ - 1];
            coin = TCoin{};
            coin.Active = true;
            coin.Path = random_.RandInt(kPaths) + 1;
            coin.Kind = random_.RandInt(2) + 1;
            // The two draws scatter the coin by -9 to 9 pixels across; the next line does so by -9
            // to 13 down.
            coin.OffsetX = random_.RandInt(10) + RowdyAdjustX - random_.RandInt(10);
            coin.OffsetY = random_.RandInt(14) + RowdyAdjustY - random_.RandInt(10);
        }
    }
    const ImageItem* image = nullptr;
    for (TCoin& coin : coins_) {
        if (!coin.Active) continue;
        if (++coin.Spin > int(kSpin.size())) coin.Spin = 1;
        const TMovePath& path = paths_[coin.Path - 1];
        if (!coin.Landed) ++coin.Step;
        TMovePoint p = path.Point(coin.Step);
        if (!coin.Landed && (coin.Step > TMovePath::kPoints || TMovePath::IsEnd(p))) {
            // The coin lies where the path ended (on its first point when
            // the path has none).
            coin.Landed = true;
            // Steps back from the end mark: a path that ends at step 41 leaves the coin on point
            // 40.
            coin.Step = std::max(1, coin.Step - 1);
            p = path.Point(coin.Step);
            if (SFXPlayer) SFXPlayer->PlaySound(CoinSoundName);
        }
        if (TMovePath::IsEnd(p)) continue;  // an empty path shows nothing
        const int frame = coin.Landed ? 4 : FrameFromZero(kSpin[std::size_t(coin.Spin - 1)]);
        if (!DXDraw || !DXImageList) continue;
        if (!image) image = &DXImageList->FindImage(CoinImg);
        // Coins of kind 2 use the frames that follow the first KindAnimCount ones.
        DrawFrame(DXDraw->Surface(), *image, p.X + coin.OffsetX, p.Y + coin.OffsetY,
                  frame + (coin.Kind - 1) * KindAnimCount);
    }
}

}  // namespace sagerun
