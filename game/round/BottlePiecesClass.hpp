#pragma once
// Glass pieces of breaking bottles. Every broken bottle bursts into five
// pieces that fly along hand-set paths; most of them vanish in the air, about
// one in OneGroundedPieceEvery flies its whole path and lands on the floor,
// which is reported through OnPieceGrounded (the grounded pieces take it
// from there).
//
// The paths are tables of at most kMaxPoints points per shelf row and piece,
// one point per frame, for a bottle at position 1; a bottle further right is
// shifted by (position - 1) * BottlesGap, and every point by the offset of
// the place. A piece's step runs up to kLastStep, one more than the longest
// table, so the end of a table is always tested before it is read.
//
// Storage is fixed: 32 bursts, the 33rd overwrites the oldest.

#include "AssetNames.hpp"
#include <SDL.h>

#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TBottlePieces : public TStageObject {
   public:
    static constexpr int kSlots = 32;
    static constexpr int kPieces = 5;
    static constexpr int kMaxPoints = 19;
    static constexpr int kLastStep = 20;

    struct TPiece {
        int Step = 0;  // -1: finished
        int EndStep = kLastStep;
        int Style = 1;  // 1..5
    };
    struct TBurst {
        bool InUse = false;
        int Position = 1;  // 1..16
        int Row = 1;       // 1 top, 2 bottom
        int Kind = 1;      // 1..6
        TPiece Pieces[kPieces];
    };

    explicit TBottlePieces(RandomSource& random);

    // Kind k, style s use pattern (k - 1) * 5 + (s - 1).
    std::string PiecesImg = img::BottlePieces;
    int OneGroundedPieceEvery = 8;
    // End steps of the pieces that do not land, per row; writing
    // BackgroundKind sets them for the place.
    int UpEliminatePos1 = 7, UpEliminatePos2 = 10;
    int BottomEliminatePos1 = 6, BottomEliminatePos2 = 8;

    // (Sender, APiecePos, APieceStyle, ABottleKindIdx): a piece landed there.
    std::function<void(TBottlePieces&, SDL_Point, int, int)> OnPieceGrounded;

    // Writing the place rebuilds the paths and sets the offset and the end
    // step ranges.
    TBackgroundKind BackgroundKind() const { return backgroundKind_; }
    void SetBackgroundKind(TBackgroundKind kind);

    // A bottle at `position` (1..16) of `row` (1, 2) bursts.
    void SpawnPieces(int position, int row, int kind);
    // Advances every flying piece one frame and draws it.
    void Draw();
    // Every burst slot free, as at creation.
    void ClearPieces();

    // Inspection (slot 1..32, piece 1..5, row 1..2).
    const TBurst& Burst(int slot) const { return bursts_[slot - 1]; }
    int Cursor() const { return cursor_; }
    SDL_Point Offset() const { return offset_; }
    // Points of the current path of (row, piece), and point `step` (1-based)
    // as drawn for a bottle at `position`, offset included.
    int PathLength(int row, int piece) const { return lengths_[row - 1][piece - 1]; }
    SDL_Point PointAt(int row, int piece, int step, int position) const;

   private:
    void WritePaths(TBackgroundKind kind);
    void FreeSlots();

    RandomSource& random_;
    TBackgroundKind backgroundKind_ = TBackgroundKind::bgOrdinaryBar;
    TBurst bursts_[kSlots];
    int cursor_ = 0;
    SDL_Point offset_{0, 0};
    SDL_Point paths_[2][kPieces][kMaxPoints] = {};
    int lengths_[2][kPieces] = {};
};

}  // namespace sagerun
