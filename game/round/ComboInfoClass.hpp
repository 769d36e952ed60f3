#pragma once
// Praise for a run of correct picks: from the third hit in a row a text
// rises and fades beside the bottom row of bottles, alternately on its left
// and on its right. The combo changes no score.

#include "AssetNames.hpp"
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TComboInfo : public TStageObject {
   public:
    struct TComboSlot {
        int Kind = 0;  // 0 off, 1..4 praise text
        int X = 0, Y = 0;
        int Alpha = 0;
    };

    TComboInfo() = default;

    std::string ComboTextsImg = img::ComboTexts;  // pattern k - 1 is text k
    int ComboTextWidth = 82, ComboTextHeight = 14;
    // Slot 1 rises left of the stage's bottom row, slot 2 right of it.
    int Left1() const { return Shelf().BottlesX - 37; }
    int Top1() const { return Shelf().BottomBottlesY - 6; }
    int Left2() const { return Shelf().BottlesX + 16 * Shelf().BottlesGap - 22; }
    int Top2() const { return Shelf().BottomBottlesY + 10; }
    int MaxAlphaIdx = 255, MinAlphaIdx = 80, AlphaStep = 4;

    // Praise text for a count of hits in a row (0: none).
    static int TextForHits(int hits);

    void ComboHit();    // a correct pick
    void ComboBreak();  // the run is over
    void ClearCombo();  // run over and both texts off
    void Draw();

    int Hits() const { return hits_; }
    const TComboSlot& Slot(int n) const { return slots_[n == 2 ? 1 : 0]; }
    // The slot (1 or 2) the next text will use.
    int NextSlot() const { return nextSlot_ + 1; }

   private:
    int hits_ = 0;
    TComboSlot slots_[2];
    int nextSlot_ = 0;
};

}  // namespace sagerun
