/*
 * Draws the match score as two rows of star slots and animates each new win. AddLeftWin and
 * AddRightWin count the win and start a nailing, which DrawRow steps once per frame until the star
 * is fixed, the clog sound plays and a light flashes over the slot. These steps advance even
 * without a surface, but stop while the bar is invisible.
 */
#include "modes/duel/VersusBarClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// Eleven rounds of three frames, so nailing a star takes 33 steps.
const std::string kNailSteps = [] {
    std::string s;
    for (int i = 0; i < 11; ++i) s += "123";
    return s;
}();
// Four flashes of 7 steps with gaps of 6 between them, 46 steps in all.
const std::string kLightSteps = "1111111000000111111100000011111110000001111111";

}  // namespace

int TVersusBar::PictureFrame(TVersusCharTypes type) {
    switch (type) {
        case TVersusCharTypes::chRowdy: return 0;
        case TVersusCharTypes::chMexican: return 3;
        case TVersusCharTypes::chIndian: return 2;
        case TVersusCharTypes::chOldman: return 1;
        case TVersusCharTypes::chBoss: return 4;
    }
    return 0;
}

void TVersusBar::Start(Nailing& nail, int slot) {
    nail.running = true;
    nail.slot = slot;
    nail.step = 0;
}

void TVersusBar::AddLeftWin() {
    if (leftWins_ >= MaxDots) return;
    ++leftWins_;
    // The left row fills from slot 1, so the count just raised is the new star's slot.
    Start(left_, leftWins_);
}

void TVersusBar::AddRightWin() {
    if (rightWins_ >= MaxDots) return;
    // The right row fills from its far end, using the count before it is raised: with five dots
    // the first star goes to slot 5, the second to slot 4.
    Start(right_, MaxDots - rightWins_);
    ++rightWins_;
}

void TVersusBar::ResetWins() {
    leftWins_ = rightWins_ = 0;
    left_ = right_ = Nailing{};
}

int TVersusBar::RightEdge() const {
    // Has to repeat the layout in Draw, or the reported edge drifts from the picture drawn there.
    const int x1 = Left + FirstBarAdjustX + MaxDots * ProgressBGWidth + SecondBarHorzAdjust;
    // Stands in for the picture's width when the image list or the picture is absent.
    int width = 37;
    if (DXImageList)
        if (const ImageItem* pics = DXImageList->TryFindImage(VersusPicsImg))
            width = pics->FrameWidth();
    return x1 + MaxDots * ProgressBGWidth + width;
}

void TVersusBar::DrawSlotImage(const std::string& image, int rowX, int slot, int frame) {
    if (DXDraw && DXImageList && frame >= 0)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image),
                  rowX + (slot - 1) * ProgressBGWidth, Top + FirstBarAdjustY, frame);
}

// A row: the empty slots, the light, the stars standing, the star being
// nailed.
void TVersusBar::DrawRow(int x, int wins, bool fromRight, Nailing& nail) {
    for (int slot = 1; slot <= MaxDots; ++slot) DrawSlotImage(ProgressBGImg, x, slot, 0);
    // The light keeps its own slot and counter, so a new nailing in the row does not cut it short.
    if (nail.lit) {
        ++nail.lightStep;
        if (nail.lightStep > int(kLightSteps.size())) {
            nail.lit = false;
        } else if (kLightSteps[nail.lightStep - 1] == '1') {
            DrawSlotImage(LightImg, x, nail.lightSlot, 0);
        }
    }
    // The win being nailed is already in the count, so it is left out here and drawn separately
    // below.
    const int standing = nail.running ? wins - 1 : wins;
    for (int i = 1; i <= standing; ++i)
        DrawSlotImage(StarImg, x, fromRight ? MaxDots - i + 1 : i, 0);
    if (nail.running) {
        ++nail.step;
        // Within bounds because running is cleared on the step that uses the last character.
        DrawSlotImage(StarImg, x, nail.slot, FrameFromOne(kNailSteps[nail.step - 1]));
        if (nail.step >= int(kNailSteps.size())) {
            nail.running = false;
            if (SFXPlayer) SFXPlayer->PlaySound(ClogSound);
            // Set after this frame's light was handled, so the first flash shows in the next Draw.
            nail.lit = true;
            nail.lightSlot = nail.slot;
            nail.lightStep = 0;
        }
    }
}

void TVersusBar::Draw() {
    if (!Visible) return;
    const int p = ProgressBGWidth;
    const int x0 = Left + FirstBarAdjustX;
    const int x1 = x0 + MaxDots * p + SecondBarHorzAdjust;
    DrawRow(x0, leftWins_, false, left_);
    if (DXDraw && DXImageList) {
        const ImageItem& pics = DXImageList->FindImage(VersusPicsImg);
        DrawFrame(DXDraw->Surface(), pics, Left, Top, PictureFrame(LeftCharPic));
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(WinBoxImg),
                  x0 + MaxDots * p + WinBoxAdjustX, Top + WinBoxAdjustY, 0);
    }
    DrawRow(x1, rightWins_, true, right_);
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(VersusPicsImg), x1 + MaxDots * p, Top,
                  PictureFrame(RightCharPic));
}

}  // namespace sagerun
