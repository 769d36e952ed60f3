#include "scenery/StrawballClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

std::string TStrawball::LoadPath() {
    return path_.Load(Path / "StrawBall1.mrc");
}

void TStrawball::StartRun() {
    step_ = 0;
    roll_.Restart();
    frame_ = -1;
    active_ = true;
}

void TStrawball::Draw(int qx, int qy) {
    // 1. A run in progress starts over from the beginning.
    if (Waits.Tick(DXTimerInterval, random_)) StartRun();
    // 2. The phases change whether a run is on or not.
    phaseTime_ -= DXTimerInterval;
    if (phaseTime_ <= 0) {
        rolling_ = !rolling_;
        phaseTime_ = rolling_ ? random_.RandInt(6) * 1000 + 1000 : random_.RandInt(5) * 1000 + 1000;
    }
    // 3. Resting, the ball keeps its point and its frame.
    if (!active_) return;
    if (rolling_) {
        ++step_;
        frame_ = FrameFromOne(roll_.Step());
    }
    if (step_ == 0) return;
    const TMovePoint& p = path_.Point(step_);
    if (p.Y > 100 && DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImgName), p.X + qx, p.Y + qy, frame_);
    if (step_ >= TMovePath::kPoints || TMovePath::IsEnd(p)) active_ = false;
}

}  // namespace sagerun
