/*
 * Plays a figure's animations one step per Draw: the current pose's own counter picks a digit from
 * that pose's sequence string, and Put records and draws the matching frame. Derived classes start
 * the shots and supply ShotFired, which Draw calls partway through the shooting pose. Shooting,
 * shock and the two leaving poses return to breathing when their sequence runs out, while a won
 * round and a lost match hold their last step until EndCelebration. The sequences come from the
 * figure given to LoadFigure, so that call has to come before drawing.
 */
#include "modes/duel/DuelistClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// The shocked figure's sign: steps 4-5 and 26-28 frame 0, 6-25 frame 1.
int ShockedSignFrame(int step) {
    if (step >= 6 && step <= 25) return 1;
    if ((step >= 4 && step <= 5) || (step >= 26 && step <= 28)) return 0;
    return -1;
}

}  // namespace

// Draw takes picture names and offsets from the public fields filled here, but sequences from
// figure_. The pose itself is not changed, so whichever is current restarts at its first step.
void TDuelist::LoadFigure(const TDuelistFigure& figure) {
    figure_ = figure;
    BreathingImg = figure.BreathingImg;
    ShootingImg = figure.ShootingImg;
    WinningImg = figure.WinningImg;
    LosingImg = figure.LosingImg;
    ShootingImgAdjustX = figure.ShootingAdjustX;
    ShootingImgAdjustY = figure.ShootingAdjustY;
    WinningImgAdjustX = figure.WinningAdjustX;
    WinningImgAdjustY = figure.WinningAdjustY;
    LosingImgAdjustX = figure.LosingAdjustX;
    LosingImgAdjustY = figure.LosingAdjustY;
    for (int& step : steps_) step = 0;
}

void TDuelist::Enter(TPose pose) {
    pose_ = pose;
    if (pose != poBreathing) steps_[pose] = 0;
}

void TDuelist::EndCelebration() {
    if (pose_ == poLostMatch)
        Enter(poLeavingLostMatch);
    else if (pose_ == poWonRound)
        Enter(poLeavingWonRound);
}

void TDuelist::PlaySound(const std::string& name) {
    if (SFXPlayer && !name.empty()) SFXPlayer->PlaySound(name);
}

void TDuelist::Put(const std::string& image, int x, int y, int frame) {
    // Recorded ahead of the display check, so the inspection getters also work without a surface.
    lastImage_ = image;
    lastFrame_ = frame;
    lastX_ = x;
    lastY_ = y;
    if (DXDraw && DXImageList && !image.empty())
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, frame);
}

void TDuelist::Draw() {
    lastImage_.clear();
    lastFrame_ = -1;
    if (!Visible) return;
    BeforePose();
    const int x = Left + figure_.Dx, y = Top + figure_.Dy;
    // The reference stays on the counter of the pose that began this frame, even after Enter
    // changes pose_ below.
    int& step = steps_[pose_];
    // The sequence of the pose, and whether it loops, holds or ends.
    auto advance = [&step](const std::string& seq, bool loops) {
        // An empty sequence leaves the counter alone and yields -1 as the frame.
        if (seq.empty()) return -1;
        ++step;
        // After step 12 of a 12-step sequence the counter reaches 13, then becomes 1 when looping
        // or goes back to 12 when holding.
        if (step > int(seq.size())) step = loops ? 1 : int(seq.size());
        return FrameFromOne(seq[step - 1]);
    };
    auto ended = [&step](const std::string& seq) { return step >= int(seq.size()); };
    switch (pose_) {
        case poBreathing:
            Put(BreathingImg, x, y, advance(figure_.Breathing, true));
            DrawOverBreathing(x, y);
            break;
        case poShooting: {
            const int frame = advance(figure_.Shooting, false);
            Put(ShootingImg, x + ShootingImgAdjustX, y + ShootingImgAdjustY, frame);
            if (step == kShotStep) {
                PlaySound(ShotSound());
                ShotFired();
            }
            // ShotFired may have started another pose.
            if (pose_ == poShooting && ended(figure_.Shooting)) Enter(poBreathing);
            break;
        }
        case poLostMatch:
            Put(LosingImg, x + LosingImgAdjustX, y + LosingImgAdjustY,
                advance(figure_.LostMatch, false));
            break;
        case poWonRound: {
            const int before = step;
            const int frame = advance(figure_.WonRound, false);
            // A held pose clamps the counter back to its old value, so the comparison keeps a
            // sound set on the last step from repeating every frame.
            if (step != before && step == figure_.WinSoundStep) PlaySound(figure_.WinSound);
            Put(WinningImg, x + WinningImgAdjustX, y + WinningImgAdjustY, frame);
            break;
        }
        case poShocked: {
            Put(BreathingImg, x, y, advance(figure_.Shocked, false));
            // Read after the advance, so the sign matches the frame just put.
            const int sign = ShockedSignFrame(step);
            if (sign >= 0 && DXDraw && DXImageList)
                DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ShockedSignImg), x + 55,
                          y - 10, sign);
            if (ended(figure_.Shocked)) Enter(poBreathing);
            break;
        }
        case poLeavingWonRound:
            Put(WinningImg, x + WinningImgAdjustX, y + WinningImgAdjustY,
                advance(figure_.LeavingWonRound, false));
            if (ended(figure_.LeavingWonRound)) Enter(poBreathing);
            break;
        case poLeavingLostMatch:
            Put(LosingImg, x + LosingImgAdjustX, y + LosingImgAdjustY,
                advance(figure_.LeavingLostMatch, false));
            if (ended(figure_.LeavingLostMatch)) Enter(poBreathing);
            break;
    }
}

}  // namespace sagerun
