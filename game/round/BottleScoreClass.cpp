/*
 * Keeps one rising number per shelf cell. ShowBottleScore fills the cell's slot and reports the
 * points; Draw then ages all slots before it paints the ones still active. A second score for the
 * same cell restarts its slot.
 */
#include "round/BottleScoreClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// Slot returns a reference, so the inactive answer needs an object that outlives the call.
const TBottleScore::TScoreSlot kNoSlot;

bool Valid(int row, int position) {
    return row >= 1 && row <= 2 && position >= 1 && position <= TBottleScore::kCells;
}

}  // namespace

int TBottleScore::LetterPoints(char letter) {
    const char c = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    if (c < 'A' || c > 'Z') return 1;
    switch (c) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U': return 1;
        case 'F':
        case 'J':
        case 'K':
        case 'Q':
        case 'V':
        case 'W':
        case 'X':
        case 'Y':
        case 'Z': return 3;
        default: return 2;
    }
}

void TBottleScore::ShowBottleScore(int row, int position, char letter) {
    if (!Valid(row, position)) return;
    TScoreSlot& slot = slots_[row - 1][position - 1];
    slot.Active = true;
    slot.X = position * Shelf().BottlesGap + Shelf().BottlesX + ScoreAdjustX;
    // The random 0 to 7 pixels keep neighbouring numbers from rising in one straight line.
    slot.Y = (row == 1 ? Shelf().UpBottlesY : Shelf().BottomBottlesY) + random_.RandInt(8) + ScoreAdjustY;
    slot.Points = LetterPoints(letter);
    slot.Alpha = MaxAlphaIdx;
    if (OnNewScore) OnNewScore(*this, slot.Points, letter);
}

void TBottleScore::ClearScores() {
    for (auto& row : slots_)
        for (auto& slot : row) slot = TScoreSlot{};
}

const TBottleScore::TScoreSlot& TBottleScore::Slot(int row, int position) const {
    return Valid(row, position) ? slots_[row - 1][position - 1] : kNoSlot;
}

int TBottleScore::ActiveCount() const {
    int n = 0;
    for (const auto& row : slots_)
        for (const auto& slot : row) n += slot.Active;
    return n;
}

void TBottleScore::Draw() {
    for (auto& row : slots_)
        for (auto& slot : row) {
            if (!slot.Active) continue;
            slot.Y -= 1;
            slot.Alpha -= AlphaStep;
            // With the defaults a score is first drawn at alpha 247 and last at 87 after 21
            // frames; the 22nd step gives 79, below 80, and frees the slot.
            if (slot.Alpha < MinAlphaIdx) {
                slot.Alpha = MinAlphaIdx;
                slot.Active = false;
            }
        }
    // Scores age even when there is nothing to draw on.
    if (!DXDraw || !DXImageList) return;
    const ImageItem* item = nullptr;
    for (const auto& row : slots_)
        for (const auto& slot : row) {
            if (!slot.Active) continue;
            if (!item) item = &DXImageList->FindImage(ScoreImg);
            BlendFrame(DXDraw->Surface(), *item, {slot.X, slot.Y, ScoreWidth, ScoreHeight},
                       slot.Points - 1, slot.Alpha);
        }
}

}  // namespace sagerun
