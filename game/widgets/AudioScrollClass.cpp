/*
 * Keeps the knob's position in range and derives the volume and the knob's place from it.
 */
#include "widgets/AudioScrollClass.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TAudioScroll::SetPosition(int p) {
    // The inner max keeps clamp's upper bound from falling below 1.
    position_ = std::clamp(p, 1, std::max(1, MaxPosition));
    if (OnChange) OnChange(*this);
}

int TAudioScroll::Volume() const {
    // With MaxPosition 7, position 1 gives 14 and position 4 gives 57.
    return int(std::lrint(position_ * 100.0 / std::max(1, MaxPosition)));
}

void TAudioScroll::Draw() {
    if (!DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName),
              Left + (position_ - 1) * PositionStep, Top, 0);
}

}  // namespace sagerun
