/*
 * HoverAt stores whether the pointer is inside, and both ClickAt and the drawn frame rely on that
 * flag instead of testing the point again.
 */
#include "widgets/GameCheckBoxClass.hpp"

#include <SDL.h>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

void TGameCheckBox::Draw() {
    if (!DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top, CurrentFrame());
}

void TGameCheckBox::HoverAt(int x, int y) {
    hovered_ = Inside(x, y);
    if (hovered_ && Cursor) Cursor->SetHand();
}

void TGameCheckBox::ClickAt(int button) {
    if (button != SDL_BUTTON_LEFT || !hovered_) return;
    // Flipped before OnClick, so the handler reads the new value.
    Checked = !Checked;
    if (SFXPlayer) SFXPlayer->PlaySound(ClickSound);
    if (OnClick) OnClick(*this);
}

}  // namespace sagerun
