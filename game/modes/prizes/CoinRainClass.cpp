/*
 * Queues coins, lets them fall and draws them. DropCoin adds to two strings that run side by side,
 * one character per frame: schedule_ says whether a coin starts, letters_ what it carries. Draw
 * takes one character off each, so it is the clock of the rain as well as its painter and belongs
 * once in a frame.
 */
#include "modes/prizes/CoinRainClass.hpp"

#include <algorithm>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
}  // namespace

void TCoinRain::DropCoin(char letter) {
    const char c = Upper(letter);
    // Both strings must grow by the same length, or letters would slip onto other coins. For 'a'
    // the longest case adds "001" and "--A": two empty frames, then the coin.
    switch (random_.RandInt(3)) {
        case 0:
            schedule_ += "1";
            letters_ += c;
            break;
        case 1:
            schedule_ += "01";
            letters_ += '-';
            letters_ += c;
            break;
        default:
            schedule_ += "001";
            letters_ += "--";
            letters_ += c;
            break;
    }
}

// Coins in the air or in the queue vanish without a call to OnCoinArrives.
void TCoinRain::ResetRain() {
    for (TCoin& coin : coins_) coin = TCoin{};
    schedule_.clear();
    letters_.clear();
}

int TCoinRain::ActiveCount() const {
    return int(std::count_if(std::begin(coins_), std::end(coins_),
                             [](const TCoin& c) { return c.Active; }));
}

void TCoinRain::Draw() {
    // 1. The coins fall; the ones that reach the bag land.
    for (TCoin& coin : coins_) {
        if (!coin.Active) continue;
        // With the default values a coin starting at y 5 is at 221 after 18 moves and lands on the
        // 19th, at 233.
        coin.Y += MoveStep;
        if (coin.Y >= GroundYPos) {
            // Cleared before ActiveCount is asked below, so that the last coin of a shower no
            // longer counts itself.
            coin.Active = false;
            if (OnCoinArrives) OnCoinArrives(*this, coin.Letter);
            if (SFXPlayer) SFXPlayer->PlaySound(ClingSound);
            if (manyCoins_ && ActiveCount() == 0) {
                if (SFXPlayer) SFXPlayer->PlaySound(CasheerSound);
                manyCoins_ = false;
                most_ = 0;
                if (OnFinalCoinQueue) OnFinalCoinQueue(*this);
            }
        }
        if (++coin.Spin > 8) coin.Spin = 1;
    }
    // 2. The next coin of the queue.
    if (!schedule_.empty()) {
        const char letter = letters_.empty() ? '-' : letters_.front();
        if (!letters_.empty()) letters_.erase(0, 1);
        const char start = schedule_.front();
        schedule_.erase(0, 1);
        if (start == '1') {
            // The slots are used in a ring, 50 being followed by 1. At most one coin starts per
            // frame, so a slot is free again as long as a fall takes fewer than 50 frames.
            slot_ = slot_ % kSlots + 1;
            TCoin& coin = coins_[slot_ - 1];
            coin.Active = true;
            coin.Letter = letter;
            coin.X = 50 + random_.RandInt(20);
            coin.Y = random_.RandInt(10);
            coin.Spin = random_.RandInt(8) + 1;
            coin.Kind = random_.RandInt(2) + 1;
        }
        most_ = std::max(most_, ActiveCount());
        if (most_ >= ManyCoinsNum) manyCoins_ = true;
    }
    // 3. Every coin in the air.
    if (!DXDraw || !DXImageList) return;
    const ImageItem* image = nullptr;
    for (const TCoin& coin : coins_) {
        if (!coin.Active) continue;
        if (!image) image = &DXImageList->FindImage(CoinImg);
        // Spin and Kind both count from 1: kind 1 with spin 1 gives frame 0, kind 2 with spin 3
        // gives 3 + 16 - 9 = 10.
        DrawFrame(DXDraw->Surface(), *image, coin.X, coin.Y, coin.Spin + 8 * coin.Kind - 9);
    }
}

}  // namespace sagerun
