/*
 * Blinks a picture: each Draw while visible adds DXTimerInterval, and reaching UpdateInterval
 * flips shown_. While hidden, the count stands still.
 */
#include "topics/RandomTopicInfoClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TRandomTopicInfo::Draw() {
    if (!Visible) return;
    elapsed_ += DXTimerInterval;
    if (elapsed_ >= UpdateInterval) {
        elapsed_ = 0;
        shown_ = !shown_;
    }
    if (shown_ && DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImgName), Left, Top, 0);
}

}  // namespace sagerun
