/*
 * Visibility, Enabled and the hover flag together decide which frame is drawn and whether input
 * counts. Mouse moves keep the hover flag current, and clicks and Trigger both end in OnClick.
 */
#include "widgets/GameLinkClass.hpp"

#include <SDL.h>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

void TGameLink::SetVisible(bool on) {
    visible_ = on;
    // HoverAt ignores a hidden link, so a flag left set here would show the link as hovered when
    // it comes back.
    if (!on) hovered_ = false;
}

bool TGameLink::Inside(int x, int y) const {
    return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
}

int TGameLink::CurrentFrame() const {
    if (!visible_) return -1;
    if (NoInactiveImage) {
        if (!Enabled) return 1;
        return hovered_ ? 0 : -1;
    }
    if (!Enabled) return 2;
    return hovered_ ? 1 : 0;
}

void TGameLink::Draw() {
    const int frame = CurrentFrame();
    if (frame < 0 || !DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top, frame);
}

void TGameLink::Trigger() {
    if (visible_ && Enabled && OnClick) OnClick(*this);
}

void TGameLink::PlaySoundNamed(const std::string& name) {
    if (SFXPlayer) SFXPlayer->PlaySound(name);
}

void TGameLink::HoverAt(int x, int y) {
    if (!visible_ || !Enabled) return;
    if (!Inside(x, y)) {
        hovered_ = false;
        return;
    }
    // Read before the flag is set, so the sound plays once per entry, not on each move.
    const bool entering = !hovered_;
    hovered_ = true;
    if (Cursor) Cursor->SetHand();
    if (entering && UseSelectedSound) PlaySoundNamed(SelectedSound);
}

void TGameLink::ClickAt(int x, int y, int button) {
    if (!visible_ || !Enabled || button != SDL_BUTTON_LEFT) return;
    // Tested again at the click's own point, so no earlier mouse move is needed.
    hovered_ = Inside(x, y);
    if (!hovered_) return;
    PlaySoundNamed(ClickSound);
    // Runs before OnClick so that the handler sees the subclass's change, such as Activated in
    // TStillGameLink.
    BeforeClick();
    if (OnClick) OnClick(*this);
}

}  // namespace sagerun
