/*
 * Runs the coin toss as a state machine that advances once per visible Draw: rising, hanging,
 * falling, grounded, idle. The flight is counted in steps of MoveStep pixels, the waits in
 * milliseconds of DXTimerInterval. The result is drawn only at the landing and reported twice, by
 * OnGrounded at once and by OnGroundedTimerEnds when the face has shown. Hiding the coin freezes
 * its phase, so neither callback fires until it is visible again.
 */
#include "modes/versus/TossCoinClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kFlip = "12345";
constexpr int kShakeTime = 1000, kSettleTime = 1500;
}  // namespace

void TTossCoin::Toss() {
    flipStep_ = 3;
    y_ = Top;
    hanging_ = grounded_ = 0;
    phase_ = tpRising;
}

void TTossCoin::Draw() {
    if (!Visible) return;
    const bool canDraw = DXDraw && DXImageList;
    switch (phase_) {
        case tpIdle: return;
        case tpRising:
            y_ -= MoveStep;
            // With the defaults the 14th step reaches -26 and the 15th -39, which is past 156 -
            // 190 = -34 and is set back to it.
            if (y_ < Top - MaxVertIncrement) {
                y_ = Top - MaxVertIncrement;
                phase_ = tpHanging;
            }
            break;
        case tpHanging:
            hanging_ += DXTimerInterval;
            if (hanging_ >= StillTime) phase_ = tpFalling;
            break;
        case tpFalling:
            y_ += MoveStep;
            if (y_ > Top) {
                y_ = Top;
                // The spinning picture is still drawn for this frame; the face follows from the
                // next Draw.
                phase_ = tpGrounded;
                result_ = random_.RandInt(2);
                if (SFXPlayer) SFXPlayer->PlaySound(TossCoinSound);
                if (OnGrounded) OnGrounded(*this, result_);
            }
            break;
        case tpGrounded: {
            grounded_ += DXTimerInterval;
            if (grounded_ >= GroundedTime) {
                // Idle is set before the callback, so a Toss() made from it is not overwritten.
                phase_ = tpIdle;
                if (OnGroundedTimerEnds) OnGroundedTimerEnds(*this, result_);
                return;
            }
            // The face shakes, then settles.
            int dx = 0, dy = 0;
            if (grounded_ <= kShakeTime) {
                dx = random_.RandInt(2);
                dy = random_.RandInt(4);
            } else if (grounded_ <= kSettleTime) {
                dx = random_.RandInt(2);
                dy = random_.RandInt(2);
            }
            const TVersusCharTypes face = result_ == 0 ? P1CharType : P2CharType;
            if (canDraw)
                DrawFrame(DXDraw->Surface(), DXImageList->FindImage(FaceCoinImg), Left + dx,
                          y_ + dy, int(face));
            return;
        }
    }
    // Spinning while it flies.
    if (++flipStep_ > int(kFlip.size())) flipStep_ = 1;
    if (canDraw)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(FlipCoinImg), Left, y_,
                  FrameFromOne(kFlip[flipStep_ - 1]));
}

}  // namespace sagerun
