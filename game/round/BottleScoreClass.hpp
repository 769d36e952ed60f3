#pragma once
// The points of each broken bottle: a small number rises from the bottle's
// cell and fades out. Showing one reports its points (OnNewScore), which the
// main form turns into coins.

#include "AssetNames.hpp"
#include <functional>
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TBottleScore : public TStageObject {
   public:
    static constexpr int kCells = 16;

    struct TScoreSlot {
        bool Active = false;
        int X = 0, Y = 0;
        int Points = 0;  // 1..3
        int Alpha = 0;   // 0..255
    };

    explicit TBottleScore(RandomSource& random) : random_(random) {}

    std::string ScoreImg = img::BottleScore;  // pattern p - 1 shows p
    int ScoreWidth = 16, ScoreHeight = 17;
    int ScoreAdjustX = 2, ScoreAdjustY = 18;
    int MaxAlphaIdx = 255, MinAlphaIdx = 80, AlphaStep = 8;

    std::function<void(TBottleScore&, int /*AScorePoints*/, char /*ALetter*/)> OnNewScore;

    // Points of a letter: vowels 1; F J K Q V W X Y Z 3; other letters 2;
    // anything that is not a letter 1.
    static int LetterPoints(char letter);

    // The bottle at (row 1..2, position 1..16) broke and hid `letter`.
    void ShowBottleScore(int row, int position, char letter);
    void ClearScores();
    // One frame: every score rises a pixel and fades, then is drawn.
    void Draw();

    // A slot outside the shelf reads as an inactive slot.
    const TScoreSlot& Slot(int row, int position) const;
    int ActiveCount() const;

   private:
    RandomSource& random_;
    TScoreSlot slots_[2][kCells];
};

}  // namespace sagerun
