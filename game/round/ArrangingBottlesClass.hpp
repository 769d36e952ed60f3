#pragma once
// The phrase's bottles as the bartender puts them down during the round
// intro. Each letter cell of the rows gets a bottle once he has passed it:
// the top row while he walks left, the bottom row on his way back. The
// bottles stand exactly where the phrase bottles will stand, in the round's
// two kinds, which ResetArranging draws at random (always two different
// ones) and the phrase bottles take over when the round goes live.

#include "AssetNames.hpp"
#include <SDL.h>

#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TArrangingBottles : public TStageObject {
   public:
    static constexpr int kCells = 16;

    explicit TArrangingBottles(RandomSource& random);

    // The phrase bottles' picture: kind k stands in pattern (k - 1) * 7.
    std::string ImageName = img::Bottle;
    int BottleFrameCount = 7;
    // Played on every second frame that puts down at least one bottle.
    std::string SoundName = snd::Tok;

    // The bottles are set out on the stage's shelf (Shelf()).
    bool Visible = true;

    // The round's kinds (1..6), read when the round goes live.
    int UpBottlesKind() const { return kinds_[0]; }
    int BottomBottlesKind() const { return kinds_[1]; }

    // Writing either row works out which cells of both rows hold a letter.
    const std::string& AssignedWordUp() const { return rows_[0]; }
    const std::string& AssignedWordBottom() const { return rows_[1]; }
    void SetAssignedWordUp(const std::string& row);
    void SetAssignedWordBottom(const std::string& row);

    // No bottle placed; two new kinds for the round.
    void ResetArranging();
    // The bartender is at `pos` walking `dir`: put down the bottles he has
    // passed (top row walking left, bottom row walking right).
    void ArrangeAt(TMoveDir dir, SDL_Point pos);
    // Draws the placed bottles.
    void Draw();

    // Inspection (row 1, 2; cell 1..16; false outside).
    bool HasLetter(int row, int cell) const;
    bool Placed(int row, int cell) const;
    int KindAt(int row, int cell) const;
    int PlacedCount() const;
    int PlacingCounter() const { return placingCounter_; }
    // Left edge of a cell as the bartender's x is compared with it.
    int CellEdge(int cell) const { return (cell - 1) * Shelf().BottlesGap + Shelf().BottlesX; }
    SDL_Point CellCorner(int row, int cell) const;

   private:
    struct Cell {
        bool letter = false;
        bool placed = false;
        int kind = 1;
    };
    static bool Valid(int row, int cell) {
        return row >= 1 && row <= 2 && cell >= 1 && cell <= kCells;
    }
    Cell& At(int row, int cell) { return cells_[row - 1][cell - 1]; }
    const Cell& At(int row, int cell) const { return cells_[row - 1][cell - 1]; }
    void FindLetters();
    bool PlaceIfPassed(int row, int cell, bool passed);

    RandomSource& random_;
    std::string rows_[2];
    int kinds_[2] = {1, 2};
    Cell cells_[2][kCells];
    int placingCounter_ = 0;  // carries over from round to round
};

}  // namespace sagerun
