/*
 * Flies a row of stars to the right until they reach TargetX. LaunchStars places them around the
 * board's slots, and each visible Draw moves, spins and paints the active ones, reporting those
 * that arrive.
 */
#include "modes/showdown/LastBulletStarsClass.hpp"

#include <algorithm>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TLastBulletStars::ClearStars() {
    for (TStar& s : stars_) s = TStar{};
}

int TLastBulletStars::ActiveCount() const {
    return int(std::count_if(std::begin(stars_), std::end(stars_),
                             [](const TStar& s) { return s.Active; }));
}

void TLastBulletStars::LaunchStars(int count) {
    ClearStars();
    count = std::min(count, kStars);
    for (int k = 1; k <= count; ++k) {
        TStar& s = stars_[k - 1];
        // Taking a second draw from the same range off the first centres the scatter on the slot,
        // here and for Y.
        s.X = Left + (k - 1) * StarsGap + random_.RandInt(9);
        s.X -= random_.RandInt(9);
        s.Y = Top + random_.RandInt(5);
        s.Y -= random_.RandInt(5);
        s.Active = true;
    }
}

void TLastBulletStars::Draw() {
    if (!Visible) return;
    for (TStar& s : stars_) {
        if (!s.Active) continue;
        s.X += MoveStep;
        if (s.X >= TargetX) {
            // Drawn once more where it arrived.
            s.X = TargetX;
            // Cleared before the callback, so ActiveCount() called from it no longer includes this
            // star and is 0 at the last arrival.
            s.Active = false;
            if (SFXPlayer) SFXPlayer->PlaySound(StarArriveSound);
            if (OnOneStarArrives) OnOneStarArrives(*this);
        }
        if (++s.Spin > 3) s.Spin = 1;
        if (DXDraw && DXImageList)
            DrawFrame(DXDraw->Surface(), DXImageList->FindImage(StarImg), s.X, s.Y, s.Spin - 1);
    }
}

}  // namespace sagerun
