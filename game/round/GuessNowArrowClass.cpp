/*
 * Draws a backdrop, words and an arrow from one image, moving the arrow by an offset read from a
 * string, one character per visible frame.
 */
#include "round/GuessNowArrowClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kBob = "0000333322221111";
constexpr int kBackdropAlpha = 120;
}  // namespace

void TGuessNowArrow::Draw() {
    if (!Visible) return;
    // Hiding pauses the cycle without resetting it, so the arrow resumes where it stopped.
    if (++step_ > int(kBob.size())) step_ = 1;
    bob_ = DigitValue(kBob[std::size_t(step_ - 1)]);
    if (!DXDraw || !DXImageList) return;
    const ImageItem& image = DXImageList->FindImage(Image);
    BlendFrame(DXDraw->Surface(), image, SDL_Rect{Left, Top, BlackBGWidth, BlackBGHeight}, 0,
               kBackdropAlpha);
    DrawFrame(DXDraw->Surface(), image, Left + 13, Top + 9, 1);
    DrawFrame(DXDraw->Surface(), image, Left + 42, Top + 41 + bob_, 2);
}

}  // namespace sagerun
