/*
 * Drops ten bullets straight down from fixed holes and leaves them on the floor. SetBanditPos
 * works out both ends of each fall, DropBullets puts the bullets at their starts, and Draw moves
 * them, so the position must be set before the drop.
 */
#include "modes/showdown/FallingBulletsClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// Relative to the bandit: the hole a bullet leaves from, how far below him it
// comes to rest, its pattern falling and lying.
struct TBulletPath {
    int dx, dy, groundDy, falling, grounded;
};
const TBulletPath kPaths[TFallingBullets::kBullets] = {
    {4, 67, 200, 1, 2},  {16, 64, 220, 1, 1}, {27, 51, 229, 0, 3}, {35, 62, 230, 1, 1},
    {52, 82, 212, 0, 1}, {64, 90, 220, 0, 1}, {73, 69, 225, 1, 2}, {82, 84, 227, 0, 3},
    {83, 103, 231, 1, 2}, {28, 110, 221, 0, 2}};

}  // namespace

// Fills in the patterns and end points even if no position is ever set.
TFallingBullets::TFallingBullets() {
    SetBanditPos(0, 0);
}

// Pos is untouched: a bullet already falling keeps its column but takes the new floor height.
void TFallingBullets::SetBanditPos(int left, int top) {
    banditLeft_ = left;
    banditTop_ = top;
    for (int i = 0; i < kBullets; ++i) {
        TFallingBullet& b = bullets_[i];
        const TBulletPath& p = kPaths[i];
        b.Start = {left + p.dx, top + p.dy};
        b.Ground = {left + p.dx, top + p.groundDy};
        b.FallingPattern = p.falling;
        b.GroundedPattern = p.grounded;
    }
}

void TFallingBullets::DropBullets() {
    for (TFallingBullet& b : bullets_) {
        b.Pos = b.Start;
        b.Active = true;
        b.Grounded = false;
    }
}

void TFallingBullets::ClearFalling() {
    for (TFallingBullet& b : bullets_) {
        b.Active = false;
        b.Grounded = false;
        b.Pos = {-999, -999};
    }
}

void TFallingBullets::Draw() {
    if (!Visible) return;
    for (TFallingBullet& b : bullets_) {
        if (!b.Active) continue;
        b.Pos.y += MoveStep;
        // For the first bullet with the bandit at (20, 128), 195 grows to 327 in 11 frames; the
        // twelfth gives 339, cut back to 328.
        if (b.Pos.y > b.Ground.y) {
            b.Pos.y = b.Ground.y;
            b.Grounded = true;
        }
        if (DXDraw && DXImageList)
            DrawFrame(DXDraw->Surface(), DXImageList->FindImage(BulletsImg), b.Pos.x, b.Pos.y,
                      b.Grounded ? b.GroundedPattern : b.FallingPattern);
    }
}

}  // namespace sagerun
