/*
 * Moves a see-through cursor picture towards a target, one step for each Draw call, until it
 * arrives and goes inactive. StartFlight sets both ends and is what makes it active; FollowMouse
 * changes only the target and the step sizes, so it cannot wake a resting shadow.
 */
#include "round/AimingCursorShadowClass.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

constexpr int kAlpha = 100;
constexpr int kPixelsPerFrame = 20;

// One step towards the target, never past it.
double Approach(double from, double step, int target) {
    if (from < target) return std::min(from + step, double(target));
    if (from > target) return std::max(from - step, double(target));
    return from;
}

}  // namespace

void TAimingCursorShadow::StartFlight(int fromX, int fromY, int toX, int toY) {
    targetX_ = toX;
    targetY_ = toY;
    x_ = fromX;
    y_ = fromY;
    active_ = true;
}

void TAimingCursorShadow::FollowMouse(int x, int y) {
    targetX_ = x;
    targetY_ = y;
    const double dx = std::abs(x - x_), dy = std::abs(y - y_);
    // Both axes get the same number of frames and so arrive together. For dx 100 and dy 40 that is
    // max(5, 2, 1) = 5 frames with steps of 20 and 8. The minimum of 1 avoids dividing by zero on
    // the target.
    const double frames = std::max({dx / kPixelsPerFrame, dy / kPixelsPerFrame, 1.0});
    stepX_ = dx / frames;
    stepY_ = dy / frames;
}

void TAimingCursorShadow::Reset() {
    active_ = false;
    x_ = y_ = -999;
    stepX_ = stepY_ = 10;
}

void TAimingCursorShadow::Draw() {
    if (!active_) return;
    x_ = Approach(x_, stepX_, targetX_);
    y_ = Approach(y_, stepY_, targetY_);
    // The exact comparison works because Approach ends on the target value itself. The last
    // position is still drawn in this call.
    if (x_ == targetX_ && y_ == targetY_) active_ = false;
    if (DXDraw && DXImageList)
        BlendFrame(DXDraw->Surface(), DXImageList->FindImage(CursorImg),
                   {int(std::lround(x_)), int(std::lround(y_)), CursorWidth, CursorHeight}, 0,
                   kAlpha);
}

}  // namespace sagerun
