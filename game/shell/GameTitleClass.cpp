/*
 * Draws the menu title with a stepped sideways wobble and a timed random vertical offset.
 */
#include "shell/GameTitleClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TGameTitle::Draw() {
    accumulator_ += DXTimerInterval;
    if (accumulator_ >= UpdateInterval) {
        accumulator_ = 0;
        jitterY_ = random_.RandInt(2);
    }
    wobbleX_ = DigitValue(wobble_.Step());
    // Both offsets have already advanced, even when nothing can be drawn.
    if (!DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(TitleImg), Left + wobbleX_, Top + jitterY_, 0);
}

}  // namespace sagerun
