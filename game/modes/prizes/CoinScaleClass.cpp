/*
 * Holds the money of a level and shows how near it is to the goal. AddMoney and TakeMoney change
 * the money and progress_ at once, and the needle, the bag and the pile take their places from
 * progress_. Draw advances the rest by one frame per call: the shown number runs after the money,
 * the full lamp steps through its blinking, and a jolt armed by Jolt comes due.
 */
#include "modes/prizes/CoinScaleClass.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// The "FULL" lamp: off, then two long blinks, then steady.
const std::string kFullBlink = "00000111111000000011111111000000011111110000001111111";

constexpr std::int64_t kMaxMoney = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamp(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, 0, kMaxMoney));
}

// Rounding to the nearest integer, halves to even.
int RoundEven(double v) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::lrint(v));
}

int DecimalDigits(std::int32_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

}  // namespace

// The result may reach MaxProgress + 1, and callers cut it back. With a goal of 500, 499 gives 99,
// 500 gives 100 and 600 gives 101. The product is taken in 64 bits because the largest money times
// 100 does not fit in 32.
int TCoinScale::ProgressFor(std::int64_t money) const {
    const std::int64_t goal = std::max(1, GoalScore);
    return int(std::min<std::int64_t>(money * MaxProgress / goal, std::int64_t(MaxProgress) + 1));
}

void TCoinScale::AddMoney(std::int64_t amount) {
    const int oldProgress = ProgressFor(money_);
    money_ = Clamp(std::int64_t(money_) + amount);
    int progress = ProgressFor(money_);
    if (progress >= MaxProgress) {
        // The sound plays once until ResetScale: a scale that is emptied a little and filled again
        // blinks anew but stays silent.
        if (progress > oldProgress && !fullSoundPlayed_) {
            if (SFXPlayer) SFXPlayer->PlaySound(FullSound);
            fullSoundPlayed_ = true;
        }
        progress = MaxProgress;
    }
    progress_ = progress;
    // Starts only from 0, so more coins on a full scale do not restart the blinking.
    if (progress_ == MaxProgress && fullEffect_ == 0) {
        fullEffect_ = 1;
        fullStep_ = 0;
    }
}

void TCoinScale::TakeMoney(std::int64_t amount) {
    money_ = Clamp(std::int64_t(money_) - amount);
    progress_ = std::min(ProgressFor(money_), MaxProgress);
    if (progress_ < MaxProgress) fullEffect_ = 0;
}

void TCoinScale::Jolt() {
    // A second coin within the wait starts it over, so the two give one jolt.
    shakeTimer_ = 0;
    shaking_ = true;
}

void TCoinScale::ResetScale() {
    money_ = shown_ = 0;
    progress_ = 0;
    fullEffect_ = fullStep_ = 0;
    fullSoundPlayed_ = false;
    shaking_ = false;
    shakeTimer_ = 0;
    jolt_ = 0;
}

// A negative pattern draws nothing, which keeps the lamp dark while the scale is not full.
void TCoinScale::Put(const std::string& image, int x, int y, int pattern) {
    if (DXDraw && DXImageList && pattern >= 0)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, pattern);
}

int TCoinScale::MeterX() const {
    // Half progress moves the needle 36 of its 72 pixels.
    return Left + MeterAdjustX +
           RoundEven(double(progress_) / std::max(1, MaxProgress) * MeterMaxProgress);
}

int TCoinScale::DollarX() const {
    const int n = DecimalDigits(shown_);
    // Centres the number in the width of Digits. For 42 the spare is 15 * 3 / 2.0 = 22.5, rounded
    // to 22, so the sign stands at Left + 22 + 22 - 3 = Left + 41.
    return Left + RoundEven(NumberWidth * (Digits - n) / 2.0) + ScoreAdjustX - 3;
}

void TCoinScale::Draw() {
    if (!Visible) return;
    // A jolt of 1 or 2 pixels lasts a single frame, as it is cleared here on the next.
    jolt_ = 0;
    if (shaking_) {
        shakeTimer_ += DXTimerInterval;
        if (shakeTimer_ >= ShakeTime) {
            shaking_ = false;
            jolt_ = random_.RandInt(2) + 1;
        }
    }
    const int sink = SinkOffset();
    Put(ScaleImg, Left + ScaleAdjustX, Top + ScaleAdjustY, 0);
    int fullPattern = -1;
    if (fullEffect_ == 1) {
        fullStep_ = std::min(fullStep_ + 1, int(kFullBlink.size()));
        fullPattern = FrameFromOne(kFullBlink[std::size_t(fullStep_ - 1)]);
        if (fullStep_ == int(kFullBlink.size())) fullEffect_ = 2;
    } else if (fullEffect_ == 2) {
        fullPattern = 0;
    }
    Put(FullImg, Left + ScaleAdjustX + 63, Top + ScaleAdjustY + 40, fullPattern);
    // Back, money, front: this order puts the pile inside the bag.
    Put(MoneyBagBackImg, Left, Top + sink + jolt_, 0);
    const double fill = double(progress_) / std::max(1, MaxProgress);
    Put(MoneyImg, Left + MoneyAdjustX, Top + MoneyAdjustY - RoundEven(fill * MoneyMaxProgress) + jolt_,
        0);
    Put(MoneyBagFrontImg, Left, Top + sink + jolt_, 0);
    Put(MeterImg, MeterX(), Top + MeterAdjustY, 0);
    // The count runs towards the money, never past it.
    if (shown_ < money_)
        shown_ = std::int32_t(std::min<std::int64_t>(std::int64_t(shown_) + Increment, money_));
    else if (shown_ > money_)
        shown_ = std::int32_t(std::max<std::int64_t>(std::int64_t(shown_) - Increment, money_));
    const std::string digits = std::to_string(shown_);
    // Asked after shown_ has moved on, so that the centring fits the digits drawn now.
    const int x = DollarX();
    const int y = Top + ScoreAdjustY;
    Put(ScoreImg, x, y, 10);
    for (std::size_t i = 0; i < digits.size(); ++i)
        Put(ScoreImg, x + int(i + 1) * NumberWidth, y, digits[i] - '0');
}

void TCoinScale::DrawBagFront() {
    if (!Visible) return;
    Put(MoneyBagFrontImg, Left, Top + SinkOffset(), 0);
}

}  // namespace sagerun
