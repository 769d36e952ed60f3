/*
 * Runs the narrator as a small state machine that Draw advances once per frame. Show and Hide only
 * start a slide; Move carries it on and changes the phase when the end is reached. While the bust
 * stands still, CountShownTime adds up the frame time and calls Hide itself when the time is over.
 * The events are called from inside these steps, so a handler may find the phase already changed.
 */
#include "story/NarratorClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TNarrator::Show() {
    // Calling Show during a slide out starts over from LeftStart; the slide cut short sends no
    // OnFinishedHiding.
    if (phase_ != 0 && phase_ != 3) return;
    x_ = LeftStart;
    shownTime_ = triggerTime_ = mayHideTime_ = 0;
    triggerFired_ = false;
    mouthRunning_ = AnimateEyesMouth;
    mouth_.Restart();
    mouthTime_ = 0;
    phase_ = 1;
    if (OnStartShowing) OnStartShowing(*this);
}

void TNarrator::Hide() {
    if (phase_ != 1 && phase_ != 2) return;
    phase_ = 3;
    if (OnStartHiding) OnStartHiding(*this);
}

void TNarrator::Reset() {
    shownTime_ = triggerTime_ = mayHideTime_ = 0;
    triggerFired_ = false;
    mouthRunning_ = false;
    mouthTime_ = 0;
    phase_ = 0;
}

void TNarrator::CountShownTime() {
    shownTime_ = std::min(shownTime_ + DXTimerInterval, ShowingInterval);
    // Hide sets phase 3, which is why the phase is tested again below: the frame that ends the
    // showing adds nothing to the other timers.
    if (shownTime_ >= ShowingInterval) Hide();
    // The trigger needs an interval shorter than ShowingInterval; with 4000 and 8000 it fires
    // halfway.
    if (phase_ == 2 && !triggerFired_ && shownTime_ < ShowingInterval) {
        triggerTime_ += DXTimerInterval;
        if (triggerTime_ >= ShowingTriggerInterval) {
            triggerFired_ = true;
            if (OnShowingTriggerReached) OnShowingTriggerReached(*this);
        }
    }
    if (phase_ == 2) mayHideTime_ = std::min(mayHideTime_ + DXTimerInterval, MayHideInterval);
}

void TNarrator::Move() {
    const bool fromRight = MoveOrientation == TNarratorMoveOrientation::nmLeft;
    if (phase_ == 1) {
        // The clamp lands exactly on LeftEnd, which the equality test below relies on: from 640 to
        // 460 in steps of 13 takes 14 frames, the last one shorter.
        x_ = fromRight ? std::max(x_ - ShowingMoveStep, LeftEnd)
                       : std::min(x_ + ShowingMoveStep, LeftEnd);
        if (x_ == LeftEnd) phase_ = 2;
    } else if (phase_ == 3) {
        x_ = fromRight ? std::min(x_ + HidingMoveStep, LeftStart)
                       : std::max(x_ - HidingMoveStep, LeftStart);
        if (x_ == LeftStart) {
            // Set before the event, so that a handler calling Show finds the narrator hidden and
            // can start it again.
            phase_ = 0;
            if (OnFinishedHiding) OnFinishedHiding(*this);
        }
    }
}

void TNarrator::Draw() {
    if (phase_ == 0) return;
    // Counted before Move, so the timers start on the frame after arrival, and a time that runs
    // out starts the slide out in the same frame.
    if (phase_ == 2) CountShownTime();
    Move();
    if (AnimateEyesMouth) StepFace();
    // Motion, timers and events have already run by here, so they go on without a surface to draw
    // on.
    if (!DXDraw || !DXImageList) return;
    SDL_Surface* surface = DXDraw->Surface();
    DrawFrame(surface, DXImageList->FindImage(NarratorsImg), x_, Top, int(Kind));
    if (!AnimateEyesMouth) return;
    DrawFrame(surface, DXImageList->FindImage(EyesImg), x_ + EyesAdjustX, Top + EyesAdjustY,
              eyesFrame_);
    DrawFrame(surface, DXImageList->FindImage(MouthImg), x_ + MouthAdjustX, Top + MouthAdjustY,
              mouthFrame_);
}

// The eyes blink by their loop; the mouth talks until MouthAnimTime has
// passed since Show, then rests (frame 0).
void TNarrator::StepFace() {
    eyesFrame_ = FrameFromOne(eyes_.Step());
    if (mouthRunning_) {
        mouthTime_ += DXTimerInterval;
        if (mouthTime_ >= MouthAnimTime) mouthRunning_ = false;
    }
    mouthFrame_ = mouthRunning_ ? FrameFromOne(mouth_.Step()) : 0;
}

}  // namespace sagerun
