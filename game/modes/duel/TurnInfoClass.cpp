/*
 * Moves the turn marker and runs the turn's clock, both one step per Draw. The side on turn lives
 * in a variable owned elsewhere and held by reference, so Draw reads it afresh each frame. A turn
 * change made here notifies OnTurnChange and restarts the clock, but whether the clock runs is
 * left to StartMeter and StopMeter.
 */
#include "modes/duel/TurnInfoClass.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kHop = "55443322113355";
constexpr int kAlpha = 180;
constexpr int kWidth = 36, kHeight = 41;
constexpr double kLateShare = 0.6;   // the meter turns red
constexpr double kWaitShare = 0.65;  // the waiting side grumbles
}  // namespace

// Only a reference is kept, so the variable must outlive the marker.
TTurnInfo::TTurnInfo(TActiveTurn& activeTurn) : turn_(activeTurn) {
    x_ = target_ = SideX(turn_);
}

void TTurnInfo::TurnChanged() {
    target_ = SideX(turn_);
    // The callback runs before the reset, so it still sees the time used by the previous turn.
    if (OnTurnChange) OnTurnChange(*this);
    elapsed_ = 0;
    warned_ = false;
}

void TTurnInfo::SetActiveTurn(TActiveTurn turn) {
    turn_ = turn;
    TurnChanged();
}

void TTurnInfo::SwitchTurn() {
    turn_ = turn_ == TActiveTurn::atLeft ? TActiveTurn::atRight : TActiveTurn::atLeft;
    if (SFXPlayer) SFXPlayer->PlaySound(TurnSwitchSound);
    TurnChanged();
}

void TTurnInfo::ResetMeter() {
    elapsed_ = 0;
    warned_ = false;
}

void TTurnInfo::SetLeft1(int x) {
    left1_ = x;
    // Moving the side on turn places the marker there at once, without a slide.
    if (turn_ == TActiveTurn::atLeft) x_ = target_ = x;
}

void TTurnInfo::SetLeft2(int x) {
    left2_ = x;
    if (turn_ == TActiveTurn::atRight) x_ = target_ = x;
}

void TTurnInfo::Draw() {
    if (!Visible) return;
    // The marker follows whoever holds the turn (the round may have handed
    // it over directly).
    target_ = SideX(turn_);
    // Clamped at the target so it cannot overshoot: from 225 to 360 in steps of 25 takes five full
    // moves and one of 10.
    if (x_ < target_)
        x_ = std::min(x_ + MoveStep, target_);
    else if (x_ > target_)
        x_ = std::max(x_ - MoveStep, target_);
    if (++step_ > int(kHop.size())) step_ = 1;
    const int y = Top;
    const bool canDraw = DXDraw && DXImageList;
    if (canDraw)
        BlendFrame(DXDraw->Surface(), DXImageList->FindImage(Image), {x_, y, kWidth, kHeight},
                   FrameFromOne(kHop[step_ - 1]), kAlpha);

    // The meter.
    const int time = std::max(1, MeterTime);
    if (running_) {
        elapsed_ += DXTimerInterval;
        if (elapsed_ >= time) elapsed_ = 0;
    }
    const double share = double(elapsed_) / time;
    // With 5000 of 10000 ms gone, half of 30 columns remain, 15. Rounding empties the meter
    // slightly early, from 9834 ms.
    const int n = std::clamp(MeterMaxPos - int(std::lround(share * MeterMaxPos)), 0, MeterMaxPos);
    filled_ = n;
    if (n > 0 && canDraw) {
        const ImageItem& strip = DXImageList->FindImage(MeterImg);
        const int colour = share < kLateShare ? 1 : 0;
        for (int i = 0; i < n; ++i)
            BlendFrame(DXDraw->Surface(), strip, {x_ + 3 + i, y + 32, 1, 5}, colour, kAlpha);
        for (int cx = x_ + 2 + n; cx <= x_ + 2 + MeterMaxPos; ++cx)
            BlendFrame(DXDraw->Surface(), strip, {cx, y + 32, 1, 5}, 2, kAlpha);
    }
    const bool empty = running_ && n == 0;
    // Cleared before the callbacks, because OnMeterEmpty may pass the turn and start the meter
    // again.
    if (empty) running_ = false;
    const bool wait = share > kWaitShare && !warned_;
    if (wait) warned_ = true;
    if (empty && OnMeterEmpty) OnMeterEmpty(*this);
    if (wait && OnWaitTooLong) OnWaitTooLong(*this);
}

}  // namespace sagerun
