/*
 * Holds the bullet count the game acts on and a shown count that trails it, so BulletsLeft changes
 * at once while the picture catches up in Draw.
 */
#include "round/BulletClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TBullet::Reload() {
    BulletsLeft = MaxCount;
    updateTimer_ = 0;
}

void TBullet::Spend() {
    if (BulletsLeft <= 0) return;
    --BulletsLeft;
    if (OnDecrease) OnDecrease(*this);
    // The count is read again after OnDecrease, so a handler that reloads there keeps OnEmpty from
    // firing.
    if (BulletsLeft == 0 && OnEmpty) OnEmpty(*this);
}

// With MaxCount 6 and 4 shown, the first slot is 3 and slots 3 to 6 are drawn; with none shown it
// is 7 and the loop in Draw runs zero times.
int TBullet::FirstShownSlot() const {
    // Never left of the first slot, even while the row shrinks after a
    // smaller MaxCount.
    return std::max(1, MaxCount - shown_ + 1);
}

void TBullet::Draw() {
    updateTimer_ += DXTimerInterval;
    if (updateTimer_ >= UpdateInterval) {
        updateTimer_ = 0;
        // Stepping comes before the visibility test, so a hidden row keeps following BulletsLeft.
        if (shown_ < BulletsLeft)
            ++shown_;
        else if (shown_ > BulletsLeft)
            --shown_;
    }
    if (!Visible || !DXDraw || !DXImageList) return;
    const ImageItem& bullet = DXImageList->FindImage(BulletImg);
    for (int k = FirstShownSlot(); k <= MaxCount; ++k)
        DrawFrame(DXDraw->Surface(), bullet, SlotX(k), Top, 0);
}

}  // namespace sagerun
