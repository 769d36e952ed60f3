/*
 * Loads one picture and, once armed by Flash, lets each Draw consume one character of the flash
 * string and show the picture on a '1'.
 */
#include "round/ExplosionFlashClass.hpp"

#include "gfx/BackSurface.hpp"

namespace sagerun {

namespace {

const std::string kFlash = "101";

}  // namespace

void TExplosionFlash::SetImageName(const std::string& name) {
    imageName_ = name;
    picture_.LoadFromFile(DataDir / name);
}

void TExplosionFlash::Flash() {
    step_ = 0;
    started_ = true;
}

void TExplosionFlash::Draw() {
    shown_ = false;
    if (!started_) return;
    ++step_;
    // A fourth Draw clamps the step back to 3 and ends the run, but still evaluates that last '1'.
    if (step_ > int(kFlash.size())) {
        step_ = int(kFlash.size());
        started_ = false;
    }
    if (kFlash[step_ - 1] != '1') return;
    shown_ = true;
    if (DXDraw) {
        DXDraw->Draw(Left, Top, picture_);
        DXDraw->ReleaseCanvas();
    }
}

}  // namespace sagerun
