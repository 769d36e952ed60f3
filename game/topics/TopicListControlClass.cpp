/*
 * The mouse handlers only set the state; Draw makes the pushes, adding DXTimerInterval to both
 * counters on each call while the arrow is pressed. A held arrow therefore repeats only while it
 * is being drawn, and OnRepeatPush runs inside Draw.
 */
#include "topics/TopicListControlClass.hpp"

#include <SDL.h>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

bool TTopicListControl::Inside(int x, int y) const {
    return x >= Left && x <= Left + ControlWidth && y >= Top && y <= Top + ControlHeight;
}

void TTopicListControl::MouseMoveAt(int x, int y) {
    if (!Visible) return;
    if (!Inside(x, y)) {
        state_ = csIdle;  // this also ends a press
        return;
    }
    if (Cursor) Cursor->SetHand();
    // Only the step from idle sounds, so moving about on a held arrow keeps the press and stays
    // silent.
    if (state_ == csIdle) {
        state_ = csHovered;
        if (SFXPlayer) SFXPlayer->PlaySound(SelectedSound);
    }
}

void TTopicListControl::MouseDownAt(int x, int y, int button) {
    if (!Visible || button != SDL_BUTTON_LEFT || !Inside(x, y) || state_ == csPressed) return;
    state_ = csPressed;
    held_ = 0;
    sincePush_ = TriggerInterval1;  // the first push comes with the next frame
}

void TTopicListControl::Release() {
    state_ = csIdle;
    held_ = 0;
}

void TTopicListControl::ResetRepeat() {
    Release();
    sincePush_ = 0;
    interval_ = TriggerInterval1;
}

void TTopicListControl::Draw() {
    if (!Visible) return;
    if (state_ == csPressed) {
        held_ += DXTimerInterval;
        interval_ = held_ <= 700    ? TriggerInterval1
                    : held_ <= 3000 ? TriggerInterval2
                                    : TriggerInterval3;
        sincePush_ += DXTimerInterval;
        if (sincePush_ >= interval_) {
            // Time over the interval is dropped, not carried over: with 16 ms frames and a 200 ms
            // interval the pushes come 208 ms apart.
            sincePush_ = 0;
            if (OnRepeatPush) OnRepeatPush(*this);
        }
    }
    // The state's number is also the frame number.
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(Image), Left, Top, int(state_));
}

}  // namespace sagerun
