/*
 * Counts a shown number towards its target, one step per frame, and draws it digit by digit. The
 * setters only change numbers and the pending flag; Draw moves the value, raises the event, ticks
 * and paints, in that order. While hidden, Draw returns at once, so a pending event waits until
 * the display is visible again.
 */
#include "round/ScoreClass.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

// Leaves a pending sync event armed; the next visible Draw then raises it.
void TScore::SetValueNow(int v) {
    value_ = target_ = v;
}

void TScore::CountTo(int v) {
    target_ = std::max(0, v);
    syncPending_ = true;
}

void TScore::ClearValue() {
    value_ = target_ = 0;
}

void TScore::SkipToTarget() {
    value_ = target_;
}

int TScore::DigitX(int k, int n) const {
    int shift = 0;
    if (CenterAlign) {
        // Half the free places, rounded to the nearest pixel with halves to even.
        const int free = (Digits - n) * NumberWidth;
        // With 5 places of width 15 and n = 2, free is 45; 22.5 rounds to 22, so the shift is 19.
        shift = int(std::nearbyint(free / 2.0)) - 3;
    }
    return Left + (k - 1) * NumberWidth + shift;
}

void TScore::Draw() {
    if (!Visible) return;
    const int step = std::max(1, Increment);
    // The last step is shortened to land exactly: with step 2 and target 10, 7 goes to 9, then 10.
    if (value_ < target_)
        value_ = target_ - value_ > step ? value_ + step : target_;
    else if (value_ > target_)
        value_ = value_ - target_ > step ? value_ - step : target_;
    if (value_ == target_ && syncPending_) {
        // Cleared before the call, so a handler can use CountTo to arm the next event.
        syncPending_ = false;
        if (OnSyncedToTargetValue) OnSyncedToTargetValue(*this);
    }
    if (value_ != target_ && PlayTickSound) {
        ++ticks_;
        if (ticks_ % 2 == 0 && SFXPlayer) SFXPlayer->PlaySound(TickSound);
    }
    if (!DXDraw || !DXImageList) return;
    const std::string text = std::to_string(value_);
    const ImageItem& digits = DXImageList->FindImage(ImageName);
    const int n = int(text.size());
    for (int k = 1; k <= n; ++k) {
        const char c = text[k - 1];
        if (c < '0' || c > '9') continue;
        DrawFrame(DXDraw->Surface(), digits, DigitX(k, n), Top, c - '0');
    }
}

}  // namespace sagerun
