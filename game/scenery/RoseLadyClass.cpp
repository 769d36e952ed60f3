/*
 * Runs two small state machines, one for the lady and one for the rose, each moved on by one step
 * in every Draw. Start puts both at their beginning. While the rose is in her hand, DrawLady
 * places it; the first throwing frame 2 hands it over to DrawRose, which takes it along the arc,
 * to the floor and through the fade. The lady may be gone long before the rose is. Walk, throw,
 * flight and fade are counted in frames, the time on the floor in milliseconds.
 */
#include "scenery/RoseLadyClass.hpp"

#include <cstring>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

struct Point {
    int x, y;
};

// The rose's arc from her hand to the floor; it lies at the last point.
const Point kFlight[TRoseLady::kFlightPoints] = {
    {115, 155}, {130, 140}, {147, 132}, {170, 128}, {192, 133}, {215, 151}, {228, 174},
    {239, 197}, {243, 230}, {247, 259}, {249, 282}, {249, 305}, {250, 320}, {250, 331}};

}  // namespace

// One digit for each drawn frame of the throw. The first 2 lets the rose go; the digits after it
// just hold the pose, so they set how long she stands before leaving.
const char* const TRoseLady::kThrowSeq = "0000000000000011222222222222222222222222";

void TRoseLady::Start() {
    // alpha_ is not reset here because DrawRose sets it to 255 when a fade begins.
    roseMode_ = rmInHand;
    flightStep_ = 0;
    groundTime_ = 0;
    throwPos_ = 0;
    x_ = LeftStart;
    y_ = Top;
    ladyMode_ = lmWalkingIn;
    // The rose is in her hand from the first frame.
    roseX_ = x_ + 72;
    roseY_ = y_ + 91;
}

void TRoseLady::DrawLady() {
    if (ladyMode_ == lmAway) return;
    int frame = 0;
    switch (ladyMode_) {
        case lmWalkingIn:
            x_ += MoveStep;
            // The walk rarely ends exactly on the mark, so it is clamped: from -85 in steps of 9
            // the tenth frame gives 5, which becomes 4.
            if (x_ >= LeftEnd) {
                x_ = LeftEnd;
                ladyMode_ = lmThrowing;
                if (SFXPlayer && !SoundName.empty()) SFXPlayer->PlaySound(SoundName);
            }
            break;
        case lmThrowing: {
            const int length = int(std::strlen(kThrowSeq));
            // throwPos_ counts from 1. Past the end it is put back on the last digit, so that pose
            // is shown once more while the mode is already walking out.
            if (++throwPos_ > length) {
                throwPos_ = length;
                ladyMode_ = lmWalkingOut;
            }
            frame = FrameFromZero(kThrowSeq[throwPos_ - 1]);
            break;
        }
        case lmWalkingOut:
            x_ -= MoveStep;
            if (x_ <= LeftStart) {
                x_ = LeftStart;
                ladyMode_ = lmAway;
            }
            break;
        case lmAway: break;
    }
    // The rose in her hand goes where her hand is.
    if (roseMode_ == rmInHand) {
        if (frame == 1) {
            roseX_ = x_ + 99;
            roseY_ = y_ + 31;
        } else if (frame == 2) {
            roseX_ = x_ + 115;
            roseY_ = y_ + 29;
            // DrawRose runs later in the same Draw and moves the rose to the first point of the
            // arc, so the hand position set here is not the one drawn.
            roseMode_ = rmFlying;  // it leaves her hand
        } else {
            roseX_ = x_ + 72;
            roseY_ = y_ + 91;
        }
    }
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(LadyImg), x_, y_, frame);
}

void TRoseLady::DrawRose() {
    switch (roseMode_) {
        case rmFlying:
            ++flightStep_;
            roseX_ = kFlight[flightStep_ - 1].x;
            roseY_ = kFlight[flightStep_ - 1].y;
            // The mode changes before the drawing below, so the fourteenth point is already shown
            // with the floor picture.
            if (flightStep_ >= kFlightPoints) roseMode_ = rmLying;
            break;
        case rmLying:
            roseX_ = kFlight[kFlightPoints - 1].x;
            roseY_ = kFlight[kFlightPoints - 1].y;
            groundTime_ += DXTimerInterval;
            if (groundTime_ >= RoseGroundTime) {
                alpha_ = 255;
                roseMode_ = rmFading;
            }
            break;
        case rmFading:
            // From 255 in steps of 5 the fade takes 51 frames; the last one reaches 0 and draws
            // nothing.
            alpha_ -= 5;
            if (alpha_ <= 0) {
                alpha_ = 0;
                roseMode_ = rmNone;
            }
            break;
        case rmNone:
        case rmInHand: break;
    }
    if (roseMode_ == rmNone || !DXDraw || !DXImageList) return;
    const ImageItem& rose = DXImageList->FindImage(RoseImg);
    if (roseMode_ == rmFading) {
        const SDL_Rect rect{roseX_, roseY_, rose.FrameWidth(), rose.FrameHeight()};
        BlendFrame(DXDraw->Surface(), rose, rect, 1, alpha_);
    } else {
        DrawFrame(DXDraw->Surface(), rose, roseX_, roseY_, roseMode_ == rmLying ? 1 : 0);
    }
}

void TRoseLady::Draw() {
    DrawLady();
    DrawRose();
}

}  // namespace sagerun
