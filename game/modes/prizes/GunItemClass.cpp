/*
 * Keeps the aim inside its limits, confirms it on a left click and draws the pulsing mark around
 * it.
 */
#include "modes/prizes/GunItemClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kPulse = "12345432";
constexpr int kAlpha = 220;
}  // namespace

void TGunItem::AimAt(int x, int y) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; with the default limits x = 700 becomes 605.
    aim_.x = std::clamp(x, CursorLimitX1, std::max(CursorLimitX1, CursorLimitX2));
    aim_.y = std::clamp(y, CursorLimitY1, std::max(CursorLimitY1, CursorLimitY2));
}

void TGunItem::ClickAt(int button) {
    if (!AimingCursor || button != SDL_BUTTON_LEFT) return;
    // Off before the callback, so a further click confirms nothing until aiming is switched on
    // again.
    AimingCursor = false;
    if (OnTargetConfirmed) OnTargetConfirmed(*this, aim_);
}

void TGunItem::Draw() {
    lastPattern_ = -1;
    if (++step_ > int(kPulse.size())) step_ = 1;
    if (!AimingCursor) return;
    lastPattern_ = FrameFromOne(kPulse[std::size_t(step_ - 1)]);
    if (DXDraw && DXImageList)
        BlendFrame(DXDraw->Surface(), DXImageList->FindImage(AimingCursorImg),
                   SDL_Rect{aim_.x - CursorWidth / 2, aim_.y - CursorHeight / 2, CursorWidth,
                            CursorHeight},
                   lastPattern_, kAlpha);
}

}  // namespace sagerun
