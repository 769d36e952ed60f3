/*
 * Runs a thrown stick through aiming, flight and explosion, each phase with its own flag. The
 * usual order is SetAiming, MoveCursor, ClickAt to fix the target, then Launch; the owner switches
 * aiming off and launches, since ClickAt only reports the choice. Draw advances the animation and
 * the flight by one frame per call, and on arrival it passes from flight to explosion by itself.
 */
#include "round/DynamiteClass.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// One character is used per Draw and the string wraps, so the cursor swings from 1 up to 5 and
// back without showing either end twice.
const std::string kCursorSteps = "12345432";
const std::string kSpinSteps = "1234";
constexpr int kCursorAlpha = 220;

// One move towards the target, never past it.
double Approach(double pos, double step, int target) {
    if (pos < target) return std::min<double>(pos + step, target);
    if (pos > target) return std::max<double>(pos - step, target);
    return pos;
}

int Round(double v) {
    return int(std::lround(v));
}

}  // namespace

void TDynamite::SetAiming(bool on) {
    aiming_ = on;
    if (on && SFXPlayer) SFXPlayer->PlayLooped(DynamiteWickSound);
}

void TDynamite::MoveCursor(int x, int y) {
    // std::clamp needs a lower bound no greater than the upper one; the inner max keeps that true
    // if the limits are set crossed.
    cursor_.x = std::clamp(x, CursorLimitX1, std::max(CursorLimitX1, CursorLimitX2));
    cursor_.y = std::clamp(y, CursorLimitY1, std::max(CursorLimitY1, CursorLimitY2));
}

void TDynamite::ClickAt(int, int, int button) {
    if (!aiming_ || button != SDL_BUTTON_LEFT) return;
    // The target comes from the clamped cursor, not from the click coordinates, so it always lies
    // within the limits.
    target_ = cursor_;
    if (OnTargetConfirmed) OnTargetConfirmed(*this);
}

void TDynamite::Launch() {
    x_ = Start.x;
    y_ = Start.y;
    flying_ = true;
    flightStep_ = 0;
    const double dx = std::abs(target_.x - Round(x_));
    const double dy = std::abs(target_.y - Round(y_));
    // The number of frames is set by the longer axis, so both axes arrive together on a straight
    // line. From (388, 162) to (168, 52), dx is 220 and dy 110, k is 10 and the steps are 22 and
    // 11. Steps carry no sign; Approach picks the direction.
    double k = std::max(dx, dy) / std::max(1, MoveStep);
    // A target equal to the start would otherwise divide zero by zero.
    if (k == 0) k = 1;
    stepX_ = dx / k;
    stepY_ = dy / k;
}

void TDynamite::StopWick() {
    if (SFXPlayer) SFXPlayer->StopSound(DynamiteWickSound);
}

void TDynamite::Reset() {
    aiming_ = flying_ = exploding_ = false;
    explosionFrame_ = 0;
    cursorStep_ = flightStep_ = 0;
}

void TDynamite::Put(const std::string& image, int x, int y, int pattern) {
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, pattern);
}

void TDynamite::Draw() {
    stickPattern_ = cursorPattern_ = -1;
    if (aiming_) {
        if (++cursorStep_ > int(kCursorSteps.size())) cursorStep_ = 1;
        cursorPattern_ = FrameFromOne(kCursorSteps[cursorStep_ - 1]);
        if (DXDraw && DXImageList) {
            const SDL_Rect r{cursor_.x - CursorWidth / 2, cursor_.y - CursorHeight / 2, CursorWidth,
                             CursorHeight};
            BlendFrame(DXDraw->Surface(), DXImageList->FindImage(AimingCursorImg), r,
                       cursorPattern_, kCursorAlpha);
        }
    }
    if (flying_) {
        if (++flightStep_ > int(kSpinSteps.size())) flightStep_ = 1;
        x_ = Approach(x_, stepX_, target_.x);
        y_ = Approach(y_, stepY_, target_.y);
        // Exact comparison of doubles works here because Approach ends on the target value itself.
        if (x_ == target_.x && y_ == target_.y) {
            flying_ = false;
            explosionFrame_ = 0;
            exploding_ = true;
            StopWick();
            if (SFXPlayer) SFXPlayer->PlaySound(ExplodeSound);
            // The state is already switched to exploding, so a handler that calls Reset cancels
            // the explosion.
            if (OnExplode) OnExplode(*this, target_);
        }
        stickPattern_ = FrameFromOne(kSpinSteps[flightStep_ - 1]);
        Put(DynamiteImg, Round(x_), Round(y_), stickPattern_);
    }
    if (exploding_) {
        // The first explosion frame is drawn in the same Draw in which the stick lands. The
        // counter runs from 1 to MaxExplosionAnimPos, and the pattern is one less.
        explosionFrame_ = std::min(explosionFrame_ + 1, MaxExplosionAnimPos);
        Put(ExplosionImg, target_.x + ExplosionAdjustX, target_.y + ExplosionAdjustY,
            explosionFrame_ - 1);
        if (explosionFrame_ == MaxExplosionAnimPos) exploding_ = false;
    }
}

}  // namespace sagerun
