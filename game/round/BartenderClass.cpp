/*
 * Walks the bartender from the right end to the left and back, one MoveStep for each Draw call,
 * and draws his body, shadow and legs. StartWalk works out from the two rows where his arm moves
 * and sets the phase to left; Draw then takes it through right to none, calling OnMostLeftReached
 * and OnFinished at the ends and OnPosUpdate on each step. The rows must be assigned before
 * StartWalk, as the columns are not worked out again during the walk.
 */
#include "round/BartenderClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// Frames counted from 1: the arm going out and in while walking left, the
// shorter movement on the way back, and the legs.
const std::string kLeftSteps = "112233";
// Each digit is the picture for one Draw call, so a repeated digit holds that picture longer:
// "1122" shows two pictures for two calls each.
const std::string kRightSteps = "1122";
const std::string kLegsSteps = "1122211333";

constexpr int kRowCells = 16;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Length of the row on the shelf and the 1-based cell of its first letter
// (1 when it has none).
void RowExtent(const std::string& row, int& length, int& first) {
    // For " HAT" the length is 4 and the first letter is in cell 2.
    length = std::min<int>(int(row.size()), kRowCells);
    first = 1;
    for (int i = 0; i < length; ++i)
        if (IsLetter(row[i])) {
            first = i + 1;
            break;
        }
}

char Advance(int& step, const std::string& steps) {
    // The step counts from 1 and wraps: with "1122", step 4 becomes 5, is past the end and goes
    // back to 1.
    if (++step > int(steps.size())) step = 1;
    return steps[step - 1];
}

}  // namespace

void TBartender::SetBackgroundKind(TBackgroundKind kind) {
    backgroundKind_ = kind;
    ChoosePictures();
}

void TBartender::ChoosePictures() {
    switch (backgroundKind_) {
        case TBackgroundKind::bgOrdinaryBar:
        case TBackgroundKind::bgFancyBar:
            bodyImg_ = backgroundKind_ == TBackgroundKind::bgOrdinaryBar ? OrdBarIndoorBodyImg
                                                                         : FancyBarIndoorBodyImg;
            legsImg_ = IndoorLegsImg;
            legsOffset_ = 92;
            legsShown_ = false;  // behind the counter
            break;
        default:
            bodyImg_ = OutdoorBodyImg;
            legsImg_ = OutdoorLegsImg;
            legsOffset_ = 101;
            legsShown_ = true;
            break;
    }
}

void TBartender::FollowCounter(int x) {
    // Only in the fancy bar do the legs depend on x: they show to the right of the counter's end
    // and are hidden elsewhere.
    if (backgroundKind_ != TBackgroundKind::bgFancyBar) return;
    if (x > CounterRightX)
        ShowLegs();
    else
        HideLegs();
}

void TBartender::StartWalk() {
    if (!AssignedWordBottom.empty()) arrangeOnReturn_ = true;  // kept from then on
    int n = 0, f = 1;
    RowExtent(AssignedWordUp, n, f);
    // The top row's columns shift one to the right, at most to 16, and the bottom row's one to the
    // left. " HAT" gives 3 to 5 on top and 1 to 3 at the bottom.
    upLast_ = n <= 15 ? n + 1 : n;
    upFirst_ = f <= 15 ? f + 1 : f;
    RowExtent(AssignedWordBottom, n, f);
    bottomLast_ = n >= 1 ? n - 1 : n;
    bottomFirst_ = f - 1;
    // Chosen again because FollowCounter may have changed the legs during the last walk.
    ChoosePictures();
    pos_ = {RightMost, Top()};
    phase_ = TMoveDir::mdLeft;
}

bool TBartender::WithinColumns(int first, int last) const {
    return pos_.x >= ColumnX(first) && pos_.x <= ColumnX(last);
}

void TBartender::Draw() {
    // -1 stands for "nothing drawn in this call" and remains when he is at rest.
    lastBody_ = lastLegs_ = -1;
    if (phase_ == TMoveDir::mdNone) return;

    if (phase_ == TMoveDir::mdLeft) {
        pos_.x -= MoveStep;
        if (pos_.x < LeftMost()) {
            // He is held at the end and turned in the same call, so the frame below already comes
            // from the way back; the first step to the right follows in the next call.
            pos_.x = LeftMost();
            phase_ = TMoveDir::mdRight;
            if (OnMostLeftReached) OnMostLeftReached(*this);
        }
    } else if (phase_ == TMoveDir::mdRight) {
        pos_.x += MoveStep;
        if (pos_.x > RightMost) {
            pos_.x = RightMost;
            // This call still draws him once more, with the resting frame, before later calls
            // return early.
            phase_ = TMoveDir::mdNone;
            if (OnFinished) OnFinished(*this);
        }
    }

    int body = 1;  // the frame on which the walk ends
    if (phase_ == TMoveDir::mdLeft) {
        const char d = Advance(leftStep_, kLeftSteps);
        // The step advances even outside the letter columns, where frame 0 is shown, so the arm's
        // rhythm does not depend on where the letters begin.
        body = WithinColumns(upFirst_, upLast_) ? FrameFromOne(d) : 0;
    } else if (phase_ == TMoveDir::mdRight) {
        char d = '1';
        if (arrangeOnReturn_)
            d = Advance(rightStep_, kRightSteps);
        else
            rightStep_ = 1;
        body = WithinColumns(bottomFirst_, bottomLast_) ? FrameFromOne(d) : 0;
    }
    const bool canDraw = DXDraw && DXImageList;
    // The frame is noted even without a surface; the walk and its callbacks go on when nothing can
    // be drawn.
    lastBody_ = body;
    if (canDraw)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(bodyImg_), pos_.x, pos_.y, body);

    // Called after the body is drawn but before legsShown_ is read, so a listener can still switch
    // the legs for this frame.
    if (OnPosUpdate) OnPosUpdate(*this, phase_, pos_);

    if (legsShown_) {
        if (canDraw) {
            const SDL_Rect shadow{pos_.x + ShadowAdjustX, pos_.y + ShadowAdjustY, ShadowWidth,
                                  ShadowHeight};
            // The shadow is blended first so that the legs stand on top of it.
            BlendFrame(DXDraw->Surface(), DXImageList->FindImage(ShadowImg), shadow, 0,
                       ShadowAlpha);
        }
        // The legs' step advances only while they are shown, so a hidden stretch does not move
        // their cycle on.
        lastLegs_ = FrameFromOne(Advance(legsStep_, kLegsSteps));
        if (canDraw)
            DrawFrame(DXDraw->Surface(), DXImageList->FindImage(legsImg_), pos_.x,
                      pos_.y + legsOffset_, lastLegs_);
    }
}

}  // namespace sagerun
