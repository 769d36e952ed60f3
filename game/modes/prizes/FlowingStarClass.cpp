/*
 * Moves one star in a straight line, lets it turn and glow at its target, then reports the slot
 * and kind it was launched with. LaunchStar sets the course, and Draw advances the state from
 * flying to arrived to idle, so the timing depends on Draw being called once per frame.
 */
#include "modes/prizes/FlowingStarClass.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

const std::string kFlying = "11223344";
const std::string kArrived = "1234";
const std::string kLight = "1122332211";

// Stops exactly on the target instead of passing it, which lets Draw compare positions with ==.
// From 95 with step 13 towards 100 it returns 100.
double Approach(double pos, double step, int target) {
    if (pos < target) return std::min<double>(pos + step, target);
    if (pos > target) return std::max<double>(pos - step, target);
    return pos;
}

int LightStrength(char c) {
    return c == '1' ? 50 : c == '2' ? 125 : 200;
}

}  // namespace

void TFlowingStar::LaunchStar(SDL_Point from, SDL_Point to, int slot, TItemIconKind kind) {
    x_ = from.x;
    y_ = from.y;
    target_ = to;
    const double dx = std::abs(x_ - to.x), dy = std::abs(y_ - to.y);
    const double step = std::max(1, MoveStep);
    // Frames needed along the longer axis, so both axes finish together: 130 across and 260 down
    // at MoveStep 13 give 20 frames and steps of 6.5 and 13. The floor of 1 avoids dividing by
    // zero when the star starts on its target.
    const double d = std::max({dx / step, dy / step, 1.0});
    stepX_ = dx / d;
    stepY_ = dy / d;
    slot_ = slot;
    kind_ = kind;
    frameStep_ = 0;
    state_ = fsFlying;
}

void TFlowingStar::Put(const std::string& image, int x, int y, int frame) {
    lastImage_ = image;
    lastFrame_ = frame;
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, frame);
}

void TFlowingStar::Draw() {
    lastImage_.clear();
    lastFrame_ = -1;
    if (state_ == fsIdle) return;
    if (state_ == fsFlying) {
        x_ = Approach(x_, stepX_, target_.x);
        y_ = Approach(y_, stepY_, target_.y);
        if (x_ == target_.x && y_ == target_.y) {
            timer_ = 0;
            frameStep_ = 0;
            state_ = fsArrived;
        }
    } else {
        timer_ += DXTimerInterval;
        if (timer_ >= RotateTime) {
            timer_ = 0;
            // Idle before the callback, so that a star launched from inside it is not stopped
            // again.
            state_ = fsIdle;
            if (OnTargetPosReached) OnTargetPosReached(*this, kind_, slot_);
        }
    }
    // The arrival's event has gone out; the star still shows this frame.
    const std::string& steps = state_ == fsFlying ? kFlying : kArrived;
    if (++frameStep_ >= int(steps.size())) frameStep_ = 1;
    const int frame = FrameFromOne(steps[std::size_t(frameStep_ - 1)]);
    const int x = int(std::lrint(x_)), y = int(std::lrint(y_));
    if (state_ != fsFlying) {
        if (++lightStep_ > int(kLight.size())) lightStep_ = 1;
        const int lx = x + LightAdjustX, ly = y + LightAdjustY;
        if (DXDraw && DXImageList)
            BlendFrame(DXDraw->Surface(), DXImageList->FindImage(LightImg),
                       SDL_Rect{lx, ly, LightWidth, LightHeight}, lx >= 320 ? 1 : 0,
                       LightStrength(kLight[std::size_t(lightStep_ - 1)]));
    }
    // Larger pictures are shifted up and left so that the star grows to both sides of its path.
    if (y < VertLimit1ForSize)
        Put(ImgName + "1", x, y, frame);
    else if (y < VertLimit2ForSize)
        Put(ImgName + "2", x - 2, y - 2, frame);
    else
        Put(ImgName + "3", x - 4, y - 4, frame);
}

}  // namespace sagerun
