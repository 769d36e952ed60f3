/*
 * Plays the hero's blinking eyes from a looping string of frame digits, one step per Draw.
 */
#include "shell/MenuRowdyEyesClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

TMenuRowdyEyes::TMenuRowdyEyes() {
    eyes_.Steps = std::string(94, '1') + "3322" + std::string(35, '1') + "3322" +
                  std::string(4, '1') + "3322" + std::string(6, '1');
    eyes_.Pos = 50;
    eyes_.Looping = true;
}

void TMenuRowdyEyes::Draw() {
    // Stepping before the guard keeps the blink advancing even without a surface.
    frame_ = FrameFromOne(eyes_.Step());
    if (!DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(EyesImg), Left, Top, frame_);
}

}  // namespace sagerun
