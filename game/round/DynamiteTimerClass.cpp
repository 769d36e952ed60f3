/*
 * Burns a fuse down frame by frame and derives the wick length, spark position and warning level
 * from the remaining time. Draw does both the timing and the drawing, so time stands still when it
 * isn't called. ResetFuse loads Time into the countdown; changing Time later rescales the wick but
 * not the time left.
 */
#include "round/DynamiteTimerClass.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

const std::string kSparks = "1324";
const std::string kSlowBlink = "1111111111122222222";
const std::string kFastBlink = "1111112222";

}  // namespace

void TDynamiteTimer::ResetFuse() {
    remaining_ = Time;
    dangerLevel_ = 0;
    dangerSoundPlayed_ = false;
    emptying_ = false;
    StopFuseSound();
}

void TDynamiteTimer::StopFuseSound() {
    if (SFXPlayer) SFXPlayer->StopSound(TimeUpSound);
}

int TDynamiteTimer::WickPixelsFor(int remaining) const {
    // Rounded to the nearest pixel, halves to even (the default rounding mode).
    const double share = double(remaining) / double(std::max(1, Time));
    // With Time 120000 and WickLength 250, one pixel stands for 480 ms, and 60000 ms left gives
    // 125 pixels. The max above avoids dividing by a zero Time.
    return int(std::nearbyint(share * WickLength));
}

void TDynamiteTimer::Put(const std::string& image, int x, int y, int pattern) {
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, pattern);
}

void TDynamiteTimer::Draw() {
    wickPixels_ = 0;
    sparksPattern_ = -1;
    dangerPattern_ = -1;
    if (!Visible) {
        StopFuseSound();
        return;
    }
    // Requiring time to be left keeps OnTimeUp from being raised again on later frames.
    if (!Paused && remaining_ > 0 && !emptying_) {
        remaining_ -= DXTimerInterval;
        if (remaining_ <= 0) {
            remaining_ = 0;
            StopFuseSound();
            if (OnTimeUp) OnTimeUp(*this);
        }
    }
    // Emptying runs even while paused and doesn't raise OnTimeUp. A full 120000 ms fuse drains in
    // 12 frames at 10000 each.
    if (emptying_) {
        remaining_ = std::max(0, remaining_ - EmptyingDecrement);
        if (remaining_ == 0) emptying_ = false;
    }
    // remaining_ is read again after OnTimeUp, so a fuse the handler has reset is drawn in this
    // same frame.
    if (remaining_ <= 0 && !emptying_) return;

    Put(DynamiteImg, Left, Top, 0);
    const int n = WickPixelsFor(remaining_);
    wickPixels_ = std::max(0, n);
    if (DXDraw && DXImageList && n > 0) {
        const ImageItem& wick = DXImageList->FindImage(WickImg);
        for (int i = 1; i <= n; ++i)
            DrawFrame(DXDraw->Surface(), wick, Left + WickAdjustX + i - 1, Top + WickAdjustY,
                      i - 1);
    }
    if (n > 0) {
        if (++sparksStep_ > int(kSparks.size())) sparksStep_ = 1;
        sparksPattern_ = FrameFromOne(kSparks[sparksStep_ - 1]);
        // The sparks follow the burning end: at 250 pixels their corner is Left + 286, Top - 2.
        sparksPos_ = {Left + WickAdjustX + n - 7, Top + WickAdjustY - 6};
        Put(SparksImg, sparksPos_.x, sparksPos_.y, sparksPattern_);
    }
    // While emptying, the warning level stays as it was and no sign is drawn.
    if (emptying_) return;

    if (remaining_ >= 0 && remaining_ < DangerTime2) {
        dangerLevel_ = 2;
    } else if (remaining_ >= DangerTime2 && remaining_ < DangerTime1) {
        dangerLevel_ = 1;
        // The flag lets the loop start once per fuse rather than on every frame of level 1;
        // ResetFuse clears it.
        if (!dangerSoundPlayed_) {
            dangerSoundPlayed_ = true;
            if (SFXPlayer) SFXPlayer->PlayLooped(TimeUpSound);
        }
    } else {
        dangerLevel_ = 0;
    }
    if (dangerLevel_ == 0) return;
    const std::string& blink = dangerLevel_ == 1 ? kSlowBlink : kFastBlink;
    // The step is shared by both blink strings, so one left over from the longer slow string may
    // exceed the fast one; this test brings it back to 1 before indexing.
    if (++dangerStep_ > int(blink.size())) dangerStep_ = 1;
    dangerPattern_ = FrameFromOne(blink[dangerStep_ - 1]);
    Put(DangerImg, Left + DangerAdjustX, Top + DangerAdjustY, dangerPattern_);
}

}  // namespace sagerun
