/*
 * Counts a dollar amount up to its target and pulses the figures when it gets there. AddToTarget
 * sets the target and, with finish, the value that triggers the pulse; each Draw then advances the
 * count or the pulse by one frame and paints the result. A hidden line stands still.
 */
#include "modes/career/StageScoreClass.hpp"

#include <algorithm>
#include <limits>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
// Pixels the figures grow on every side, frame by frame: two pulses.
const std::string kPulse = "013543210001354321000";
}  // namespace

void TStageScore::AddToTarget(int amount, bool finish) {
    // Summed in a wider type, so a large amount stops at the int limit and a negative one at 0.
    target_ = int(std::clamp<long long>(static_cast<long long>(target_) + amount, 0,
                                        std::numeric_limits<int>::max()));
    trigger_ = finish ? target_ : -1;
    if (finish && target_ == 0) {
        trigger_ = -1;
        effect_ = true;
        effectStep_ = 0;
    }
}

void TStageScore::ClearLine() {
    value_ = target_ = 0;
    trigger_ = 0;
    effect_ = false;
    effectStep_ = 0;
}

void TStageScore::Put(int pattern, int x, int y, int e) {
    if (!DXDraw || !DXImageList) return;
    const ImageItem& image = DXImageList->FindImage(ScoreImg);
    if (e == 0)
        DrawFrame(DXDraw->Surface(), image, x, y, pattern);
    else
        StretchFrame(DXDraw->Surface(), image,
                     SDL_Rect{x - e, y - e, NumberWidth + 2 * e, NumberHeight + 2 * e}, pattern);
}

void TStageScore::Draw() {
    enlarge_ = 0;
    if (!shown_) return;
    if (value_ < target_) {
        // The last step is cut short so that the value meets the trigger exactly: a target of 10
        // with Increment 4 goes 4, 4, 2. An Increment below 1 counts as 1.
        const int step = std::min(std::max(1, Increment), target_ - value_);
        value_ += step;
        if (OnCounting) OnCounting(*this, step);
    }
    if (trigger_ != -1 && trigger_ == value_ && !effect_) {
        trigger_ = -1;  // one pulse per finish
        effect_ = true;
        effectStep_ = 0;
    }
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(TitleImg), Left, Top, 0);
    bool completed = false;
    if (effect_) {
        effectStep_ = std::min(effectStep_ + 1, int(kPulse.size()));
        enlarge_ = DigitValue(kPulse[std::size_t(effectStep_ - 1)]);
        if (effectStep_ == int(kPulse.size())) {
            effect_ = false;
            completed = true;
        }
    }
    // The dollar sign stands at x and the digits follow at a fixed pitch, pulsing or not: with x
    // 325 and width 14, the digits of 225 stand at 339, 353 and 367.
    const int x = Left + ScoreAdjustX, y = Top + ScoreAdjustY;
    Put(10, x, y, enlarge_);
    const std::string digits = std::to_string(value_);
    for (std::size_t i = 0; i < digits.size(); ++i)
        Put(digits[i] - '0', x + int(i + 1) * NumberWidth, y, enlarge_);
    // Called last, when the pulse is over and the frame painted, so nothing in Draw can undo what
    // the callback sets on this line.
    if (completed && OnFinishEffectCompleted) OnFinishEffectCompleted(*this);
}

}  // namespace sagerun
