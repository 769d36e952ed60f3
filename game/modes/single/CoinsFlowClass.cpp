/*
 * Releases coins by a fixed schedule and moves them along one loaded path, a step per visible
 * Draw. StartFlow only fills the schedule; Draw takes one character from it, launches a coin on
 * "1", then advances the active coins. Coins live in a ring of kSlots slots, and the owner learns
 * of departures and arrivals through the two callbacks.
 */
#include "modes/single/CoinsFlowClass.hpp"

#include <algorithm>
#include <stdexcept>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kFlow =
    "1000101001001000101100010010010011100111000110010100111110001010010010001011000100100100"
    "111001110001100101001111";
// Doubled digits hold each picture for two frames.
const std::string kSpin = "1122334455667788";
}  // namespace

std::string TCoinsFlow::LoadFlowPath() {
    return path_.Load(MoveRecPath / "CoinFlow.mrc");
}

void TCoinsFlow::StartFlow() {
    schedule_ = kFlow;
    coinCount_ = int(std::count(kFlow.begin(), kFlow.end(), '1'));
}

// Coins still under way are dropped without an arrival report, so the owner has to clear its own
// transfer sums too.
void TCoinsFlow::ResetFlow() {
    for (TCoin& coin : coins_) coin = TCoin{};
    schedule_.clear();
}

// Looks at coins under way only: right after StartFlow it is still false, until the first Draw
// launches a coin.
bool TCoinsFlow::IsFlowing() const {
    return std::any_of(std::begin(coins_), std::end(coins_),
                       [](const TCoin& c) { return c.Active; });
}

void TCoinsFlow::Arrive(TCoin& coin) {
    coin.Active = false;
    if (SFXPlayer) SFXPlayer->PlaySound(ArriveSound);
    if (OnOneCoinArrives) OnOneCoinArrives(*this);
}

void TCoinsFlow::Draw() {
    if (!Visible) return;
    if (!schedule_.empty()) {
        const char start = schedule_.front();
        schedule_.erase(0, 1);
        if (start == '1') {
            // Slots run 1 to 40 and round again, so the 41st coin of a flow takes the slot of the
            // first.
            slot_ = slot_ % kSlots + 1;
            TCoin& coin = coins_[slot_ - 1];
            // A coin still on its way when its slot comes round again is
            // counted as arrived: no coin of the money is ever lost.
            if (coin.Active) Arrive(coin);
            coin = TCoin{};
            coin.Active = true;
            coin.Pos = {0, 0};
            coin.Spin = random_.RandInt(8) + 1;
            coin.Kind = random_.RandInt(2) + 1;
            const int x = random_.RandInt(15), y = random_.RandInt(15);
            // The sign pair picks the side of the path: x = 5, y = 3 gives (5, 3), (-5, -3), (5,
            // -3) or (-5, 3).
            switch (random_.RandInt(4)) {
                case 1: coin.OffsetX = x, coin.OffsetY = y; break;
                case 2: coin.OffsetX = -x, coin.OffsetY = -y; break;
                case 3: coin.OffsetX = x, coin.OffsetY = -y; break;
                default: coin.OffsetX = -x, coin.OffsetY = y; break;
            }
            if (OnOneCoinFlown) OnOneCoinFlown(*this);
        }
    }
    const ImageItem* image = nullptr;
    for (TCoin& coin : coins_) {
        if (!coin.Active) continue;
        // A path without an end marker ends after its last point.
        const TMovePoint& point = path_.Point(++coin.Step);
        if (TMovePath::IsEnd(point)) {
            Arrive(coin);
            continue;
        }
        coin.Pos = SDL_Point{point.X, point.Y};
        if (++coin.Spin > int(kSpin.size())) coin.Spin = 1;
        if (!DXDraw || !DXImageList) continue;
        if (!image) image = &DXImageList->FindImage(CoinImg);
        // The second kind's pictures lie 8 frames after the first's.
        DrawFrame(DXDraw->Surface(), *image, coin.Pos.x + coin.OffsetX + GlobalAdjustX,
                  coin.Pos.y + coin.OffsetY + GlobalAdjustY,
                  FrameFromOne(kSpin[std::size_t(coin.Spin - 1)]) + (coin.Kind - 1) * 8);
    }
}

}  // namespace sagerun
