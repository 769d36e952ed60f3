/*
 * Plays one explosion at a time, started directly or by a countdown that Draw itself runs. Draw
 * has to be called once per frame: it counts the delay, starts the explosion through ExplodeAt and
 * shows the first picture in that same call.
 */
#include "round/BigExplosionClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

const std::string kFrames = "1233445678";

}  // namespace

void TBigExplosion::ExplodeAt(int x, int y) {
    x_ = x;
    y_ = y;
    step_ = 0;
    running_ = true;
    if (SFXPlayer) SFXPlayer->PlaySound(ExplodeSound);
}

void TBigExplosion::ExplodeLater(int x, int y, int delay) {
    x_ = x;
    y_ = y;
    delay_ = delay;
    delayTimer_ = 0;
    scheduled_ = true;
}

void TBigExplosion::CancelPending() {
    scheduled_ = false;
}

void TBigExplosion::Reset() {
    scheduled_ = false;
    running_ = false;
    step_ = 0;
}

void TBigExplosion::Draw() {
    lastPattern_ = -1;
    if (scheduled_) {
        delayTimer_ += DXTimerInterval;
        if (delayTimer_ >= delay_) {
            scheduled_ = false;
            ExplodeAt(x_, y_);
        }
    }
    if (!running_) return;
    // The step stops at 10, which keeps the last picture on screen; Reset is what takes it away.
    if (++step_ > int(kFrames.size())) step_ = int(kFrames.size());
    lastPattern_ = FrameFromOne(kFrames[step_ - 1]);
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), x_, y_, lastPattern_);
}

}  // namespace sagerun
