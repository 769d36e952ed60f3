/*
 * Each Draw advances the wait first and then the walk of a single figure.
 */
#include "scenery/OutsideObjectClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TOutsideObject::Draw(int qx, int qy) {
    // A figure still crossing lets its turn pass.
    if (Waits.Tick(DXTimerInterval, random_) && !active_) {
        x_ = HorzStartPos;
        y_ = VertPos;
        active_ = true;
        if (OnAppear) OnAppear(*this);
    }
    if (!active_) return;
    x_ -= MoveStep;
    // With the defaults the first picture stands at 120; step 55 reaches -42, which ends the
    // crossing undrawn.
    if (x_ <= HorzEndPos) active_ = false;
    const int frame = FrameFromOne(anim_.Step());
    if (active_ && DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), x_ + qx, y_ + qy, frame);
}

}  // namespace sagerun
