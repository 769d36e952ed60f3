/*
 * Draws the input icon and blinks it by reading one mark of kBlink per visible Draw.
 */
#include "modes/versus/ActiveControlClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {
// '0' hides the icon for a frame: frames 1-5 are hidden, 6-10 shown and so on to 30; the 31st Draw
// ends the blink.
const std::string kBlink = "000001111100000111110000011111";
}  // namespace

void TActiveControl::Blink() {
    if (blinking_) return;
    step_ = 0;
    blinking_ = true;
}

void TActiveControl::Draw() {
    drawn_ = false;
    if (!Visible) return;
    if (blinking_) {
        ++step_;
        if (step_ > int(kBlink.size())) {
            step_ = int(kBlink.size());
            blinking_ = false;
        }
        if (blinking_ && kBlink[step_ - 1] == '0') return;
    }
    drawn_ = true;
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImgName), Left, Top, kind_);
}

}  // namespace sagerun
