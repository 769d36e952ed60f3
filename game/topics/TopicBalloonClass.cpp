/*
 * Blends the balloon's picture over the back surface, and draws nothing while its condition is
 * unset or false.
 */
#include "topics/TopicBalloonClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TTopicBalloon::Draw() {
    if (!Shown || !Shown() || !DXDraw || !DXImageList) return;
    const ImageItem& item = DXImageList->FindImage(ImageName);
    BlendFrame(DXDraw->Surface(), item, SDL_Rect{Left, Top, ImageWidth(item), ImageHeight(item)}, 0,
               kOpacity);
}

}  // namespace sagerun
