#pragma once
// Bottles that fall off the shelf instead of breaking (a lost round, a barrel
// bandit's stamp): each tumbles over four frames while it falls and is gone
// once it has passed DropBottomLimit. Up to 32 fall at once; a 33rd takes
// slot 1.

#include "AssetNames.hpp"
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TMultiDroppingBottles : public TStageObject {
   public:
    static constexpr int kSlots = 32;
    static constexpr int kTumbleLength = 17;

    struct TDroppingSlot {
        bool Falling = false;
        int TumbleStep = 0;
        int X = -99, Y = -99;
        int Row = 1, Position = 1, Kind = 1;
        int Speed = 8;  // pixels per frame, drawn at the last ResetDropping
    };

    explicit TMultiDroppingBottles(RandomSource& random);

    // Kind k, tumble digit d use pattern (k - 1) * 4 + (d - 1).
    std::string DroppingBottleImg = img::DroppingBottles;
    int MinMoveStep = 8, MaxMoveStep = 12;
    // A bottle stops falling once it has passed this far below the bottom row.
    int FallBelowShelf = 50;
    int DropBottomLimit() const { return Shelf().BottomBottlesY + FallBelowShelf; }

    // The bottle of `kind` at `position` (1..16) of `row` (1, 2) falls.
    void DropBottle(int row, int position, int kind);
    // Advances and draws every falling bottle.
    void Draw();
    // Nothing falls; every slot draws a new speed.
    void ResetDropping();

    bool AnyFalling() const;
    const TDroppingSlot& Slot(int n) const { return slots_[n - 1]; }  // 1..32
    // Horizontal drawing offset of a falling bottle of that kind.
    static int KindOffset(int kind);
    // Tumble frame (0..3) at a step 1..17.
    static int TumbleFrame(int step);

   private:
    RandomSource& random_;
    TDroppingSlot slots_[kSlots];
};

}  // namespace sagerun
