/*
 * PressAt starts a press, HoverAt updates the look while the mouse moves, and Release ends the
 * press and picks the callback from the state it finds.
 */
#include "widgets/SpecialGameButtonClass.hpp"

#include <SDL.h>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

void TSpecialGameButton::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top, state_);
}

void TSpecialGameButton::PressAt(int x, int y, int button) {
    if (!Visible || button != SDL_BUTTON_LEFT || !Inside(x, y)) return;
    pressed_ = true;
    if (state_ == bsDisabled)
        state_ = bsDisabledPressed;
    else if (state_ == bsNormal || state_ == bsHovered)
        state_ = bsPressed;
}

void TSpecialGameButton::HoverAt(int x, int y) {
    if (!Visible) return;
    if (Inside(x, y)) {
        if (enabled_) state_ = pressed_ ? bsPressed : bsHovered;
        if (Cursor) Cursor->SetHand();
    } else if (enabled_) {
        // A held button keeps its pressed look outside the rectangle, and this state is what lets
        // Release click there.
        state_ = pressed_ ? bsPressed : bsNormal;
    }
}

void TSpecialGameButton::Release() {
    pressed_ = false;
    if (state_ == bsPressed) {
        // Set before the callback, so a handler that calls SetEnabled(false) leaves the button
        // disabled instead of having its state overwritten.
        state_ = bsNormal;
        if (OnClick) OnClick(*this);
    } else if (state_ == bsDisabledPressed) {
        state_ = bsDisabled;
        if (OnDisabledClick) OnDisabledClick(*this);
    }
}

}  // namespace sagerun
