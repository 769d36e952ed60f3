/*
 * Counts hits in a row and turns longer runs into praise texts held in two slots. ComboHit fills
 * the slots in turn, and Draw ages each one until it switches itself off.
 */
#include "round/ComboInfoClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

int TComboInfo::TextForHits(int hits) {
    if (hits >= 10) return 4;
    if (hits >= 7) return 3;
    if (hits >= 5) return 2;
    if (hits >= 3) return 1;
    return 0;
}

void TComboInfo::ComboHit() {
    ++hits_;
    const int kind = TextForHits(hits_);
    if (kind == 0) return;
    TComboSlot& slot = slots_[nextSlot_];
    slot.Kind = kind;
    slot.X = nextSlot_ == 0 ? Left1() : Left2();
    slot.Y = nextSlot_ == 0 ? Top1() : Top2();
    slot.Alpha = MaxAlphaIdx;
    // Alternating lets the previous text go on fading in the other slot; a third quick hit
    // overwrites the older one.
    nextSlot_ = 1 - nextSlot_;
}

void TComboInfo::ComboBreak() {
    // Texts already rising are left to fade out; ClearCombo removes them too.
    hits_ = 0;
}

void TComboInfo::ClearCombo() {
    hits_ = 0;
    slots_[0] = slots_[1] = TComboSlot{};
}

void TComboInfo::Draw() {
    for (TComboSlot& slot : slots_) {
        if (slot.Kind == 0) continue;
        // Copied first because the last frame clears slot.Kind but still needs the pattern number.
        const int kind = slot.Kind;
        slot.Alpha -= AlphaStep;
        // With 255, 80 and a step of 4, the 43rd Draw shows alpha 83 and the 44th reaches 79,
        // which ends the text.
        if (slot.Alpha <= MinAlphaIdx) {
            // Switched off, but drawn once more (invisibly, at alpha 0).
            slot.Alpha = 0;
            slot.Kind = 0;
        }
        slot.Y -= 1;
        if (DXDraw && DXImageList)
            BlendFrame(DXDraw->Surface(), DXImageList->FindImage(ComboTextsImg),
                       {slot.X, slot.Y, ComboTextWidth, ComboTextHeight}, kind - 1, slot.Alpha);
    }
}

}  // namespace sagerun
