/*
 * Runs a small state machine per slot: LaunchBullet starts the shaking, and Draw moves each slot
 * on to flying and back to idle. Draw is also the clock, so nothing advances between frames.
 */
#include "round/LaunchingBulletClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TLaunchingBullet::LaunchBullet(int slot) {
    if (slot < 1 || slot > kSlots) return;
    TSlot& s = slots_[slot - 1];
    // Slot 3 with a gap of 15 starts at Left + 30.
    s.X = Left + (slot - 1) * BulletsGap;
    s.Y = Top;
    s.Timer = 0;
    s.State = lsShaking;
}

void TLaunchingBullet::ClearBullets() {
    for (TSlot& s : slots_) s = TSlot{};
}

bool TLaunchingBullet::AnyLaunched() const {
    for (const TSlot& s : slots_)
        if (s.State != lsIdle) return true;
    return false;
}

void TLaunchingBullet::Draw() {
    const ImageItem* image =
        DXDraw && DXImageList ? &DXImageList->FindImage(ImageName) : nullptr;
    for (TSlot& s : slots_) {
        int x = s.X, y = s.Y;
        switch (s.State) {
            case lsIdle: continue;
            case lsShaking:
                // The jitter touches only the local copies, so the flight starts from the exact
                // slot position.
                x += random_.RandInt(3) - 1;
                y += random_.RandInt(3) - 1;
                s.Timer += DXTimerInterval;
                if (s.Timer >= ShakeTime) s.State = lsFlying;
                break;
            case lsFlying:
                s.Y -= MoveStep;
                y = s.Y;
                // The slot turns idle here but is still drawn this once, partly above the screen.
                if (s.Y < 0) s.State = lsIdle;
                break;
        }
        if (image) DrawFrame(DXDraw->Surface(), *image, x, y, 0);
    }
}

}  // namespace sagerun
