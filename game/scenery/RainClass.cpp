#include "scenery/RainClass.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// From `from` towards `to` by `step`, never past it.
double Towards(double from, double to, double step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

TRain::TRain(RandomSource& random) : random_(random) {
    ChooseLightningWait();
}

void TRain::ChooseLightningWait() {
    switch (random_.RandInt(3)) {
        case 0: lightningWait_ = LightningInterval1; break;
        case 1: lightningWait_ = LightningInterval2; break;
        default: lightningWait_ = LightningInterval3; break;
    }
}

int TRain::ActiveCount() const {
    int n = 0;
    for (const Drop& d : drops_) n += d.Active;
    return n;
}

// The next slot in turn, somewhere over the mine; the drop falls 15 pixels
// and drifts 3 to the left a frame.
void TRain::Spawn() {
    nextSlot_ = nextSlot_ % kSlots + 1;
    Drop& d = drops_[nextSlot_ - 1];
    const int x = random_.RandInt(12) * 50 + 50;
    const int y = random_.RandInt(6) * 30 - 60;
    d.X = x;
    d.Y = y;
    d.TargetX = x - 50;
    d.TargetY = y + 250;
    const double dx = std::abs(d.TargetX - x), dy = std::abs(d.TargetY - y);
    const double n = std::max({dx / 15.0, dy / 15.0, 1.0});
    d.StepX = dx / n;
    d.StepY = dy / n;
    d.Active = true;
}

void TRain::Draw() {
    // 1.
    if (trigger_.Step() == '1') Spawn();
    // 2.
    lightningElapsed_ += DXTimerInterval;
    if (lightningElapsed_ >= lightningWait_) {
        lightningElapsed_ = 0;
        ChooseLightningWait();
        if (OnLightning) OnLightning(*this);
    }
    // 3. A drop is drawn in the step that ends it too.
    const ImageItem* image = nullptr;
    for (Drop& d : drops_) {
        if (!d.Active) continue;
        d.X = Towards(d.X, d.TargetX, d.StepX);
        d.Y = Towards(d.Y, d.TargetY, d.StepY);
        if (d.X == d.TargetX && d.Y == d.TargetY) d.Active = false;
        if (!DXDraw || !DXImageList) continue;
        if (!image) image = &DXImageList->FindImage(ImageName);
        const SDL_Rect rect{int(std::lround(d.X)), int(std::lround(d.Y)), 8, 12};
        BlendFrame(DXDraw->Surface(), *image, rect, 0, kAlpha);
    }
}

}  // namespace sagerun
