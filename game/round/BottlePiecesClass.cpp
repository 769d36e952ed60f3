/*
 * Turns each broken bottle into a burst of five pieces and moves them along path tables.
 * SetBackgroundKind copies the tables of a place into the object, SpawnPieces claims a slot and
 * picks each piece's style and end step at random, and Draw advances the steps and looks up the
 * points. A piece stores its step but no position, so a change of place while pieces fly moves
 * them onto the new paths. Draw has to run once per frame, since it also raises OnPieceGrounded.
 */
#include "round/BottlePiecesClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// Points past Length are zero-filled by the initialiser, so Length has to be compared with the
// step before a point is used.
struct TPath {
    int Length;
    SDL_Point Points[TBottlePieces::kMaxPoints];
};

// Paths of the five pieces of a bottle at position 1, per shelf row, one point
// per frame from step 1 on. The two bars have their own sets; every other
// place uses the general one.
// clang-format off
const TPath kGeneralPaths[2][5] = {
    {
        {11, {{215, 55}, {193, 45}, {173, 52}, {158, 71}, {144, 95}, {133, 122}, {123, 150}, {120, 187}, {114, 219}, {111, 248}, {113, 278}}},
        {12, {{237, 49}, {255, 38}, {271, 46}, {286, 67}, {302, 95}, {310, 121}, {319, 151}, {324, 185}, {328, 215}, {328, 245}, {330, 280}, {330, 303}}},
        {10, {{231, 87}, {236, 108}, {241, 134}, {246, 160}, {249, 185}, {247, 212}, {245, 239}, {245, 263}, {245, 283}, {245, 283}}},
        {9, {{221, 75}, {206, 92}, {196, 115}, {186, 138}, {180, 165}, {175, 188}, {171, 214}, {171, 246}, {167, 270}}},
        {10, {{243, 73}, {259, 86}, {273, 107}, {285, 133}, {296, 167}, {292, 203}, {293, 231}, {290, 260}, {288, 283}, {280, 305}}},
    },
    {
        {9, {{218, 117}, {194, 106}, {176, 113}, {157, 132}, {148, 157}, {136, 185}, {127, 214}, {121, 247}, {117, 278}}},
        {7, {{223, 137}, {205, 153}, {196, 178}, {191, 197}, {184, 224}, {177, 249}, {171, 275}}},
        {8, {{233, 148}, {239, 172}, {244, 196}, {249, 219}, {249, 249}, {249, 273}, {249, 299}, {248, 319}}},
        {7, {{244, 135}, {258, 149}, {274, 163}, {286, 193}, {299, 230}, {299, 261}, {294, 285}}},
        {9, {{241, 113}, {256, 102}, {276, 108}, {288, 126}, {305, 158}, {313, 182}, {321, 213}, {328, 248}, {328, 275}}},
    },
};
const TPath kFancyBarPaths[2][5] = {
    {
        {6, {{137, 86}, {127, 103}, {117, 137}, {113, 170}, {111, 204}, {110, 227}}},
        {6, {{147, 106}, {143, 130}, {141, 160}, {140, 182}, {139, 207}, {141, 219}}},
        {6, {{156, 115}, {157, 140}, {156, 162}, {155, 188}, {156, 212}, {155, 228}}},
        {6, {{166, 102}, {173, 119}, {180, 140}, {183, 166}, {187, 188}, {190, 216}}},
        {6, {{167, 82}, {181, 89}, {189, 117}, {192, 149}, {201, 190}, {202, 233}}},
    },
    {
        {7, {{137, 139}, {122, 157}, {107, 186}, {99, 241}, {91, 301}, {85, 334}, {80, 351}}},
        {6, {{145, 167}, {136, 197}, {128, 239}, {125, 289}, {125, 323}, {126, 346}}},
        {5, {{158, 181}, {156, 217}, {155, 249}, {155, 298}, {155, 341}}},
        {6, {{168, 168}, {179, 183}, {183, 219}, {189, 255}, {195, 289}, {200, 336}}},
        {8, {{162, 143}, {180, 139}, {196, 156}, {207, 200}, {211, 244}, {220, 290}, {224, 323}, {228, 351}}},
    },
};
const TPath kOrdinaryBarPaths[2][5] = {
    {
        {5, {{203, 78}, {190, 93}, {183, 121}, {180, 152}, {176, 183}}},
        {5, {{211, 102}, {207, 133}, {206, 156}, {205, 176}, {205, 198}}},
        {5, {{222, 101}, {222, 120}, {222, 147}, {222, 171}, {221, 192}}},
        {5, {{229, 90}, {236, 108}, {242, 128}, {248, 155}, {253, 184}}},
        {6, {{229, 75}, {248, 85}, {256, 114}, {261, 149}, {266, 179}, {265, 198}}},
    },
    {
        {7, {{206, 129}, {186, 145}, {175, 170}, {167, 200}, {161, 231}, {156, 275}, {148, 323}}},
        {7, {{211, 155}, {202, 176}, {195, 207}, {189, 233}, {187, 270}, {188, 307}, {185, 334}}},
        {7, {{217, 156}, {217, 179}, {218, 202}, {218, 227}, {218, 267}, {218, 294}, {219, 321}}},
        {7, {{231, 160}, {237, 175}, {245, 203}, {251, 237}, {256, 266}, {259, 291}, {260, 326}}},
        {8, {{230, 135}, {245, 137}, {256, 151}, {266, 181}, {276, 224}, {281, 263}, {282, 296}, {288, 331}}},
    },
};
// clang-format on

struct TPlaceSetting {
    // Points at the first of two rows: Paths[r][p] is the path of row r + 1 and piece p + 1.
    const TPath (*Paths)[TBottlePieces::kPieces];
    SDL_Point Offset;
    int Up1, Up2, Bottom1, Bottom2;
};

// By TBackgroundKind: the path set, its offset and the end step ranges.
const TPlaceSetting kPlaces[kBackgroundKindCount] = {
    {kOrdinaryBarPaths, {-5, -7}, 3, 4, 5, 6},  // bgOrdinaryBar
    {kGeneralPaths, {-27, 0}, 7, 10, 6, 8},     // bgVillage
    {kGeneralPaths, {18, -12}, 7, 10, 6, 8},    // bgIndianPlace
    {kFancyBarPaths, {-5, -5}, 4, 5, 5, 7},     // bgFancyBar
    {kGeneralPaths, {-88, 16}, 7, 10, 6, 8},    // bgLostTown
    {kGeneralPaths, {-79, 32}, 7, 10, 6, 8},    // bgMine
};

}  // namespace

TBottlePieces::TBottlePieces(RandomSource& random) : random_(random) {
    // The general set without offset until a place is written.
    for (int r = 0; r < 2; ++r)
        for (int p = 0; p < kPieces; ++p) {
            const TPath& path = kGeneralPaths[r][p];
            lengths_[r][p] = path.Length;
            for (int i = 0; i < path.Length; ++i) paths_[r][p][i] = path.Points[i];
        }
    FreeSlots();
}

// With the cursor at 0 the next SpawnPieces takes slot 1.
void TBottlePieces::FreeSlots() {
    for (TBurst& burst : bursts_) burst = TBurst{};
    cursor_ = 0;
}

void TBottlePieces::ClearPieces() {
    FreeSlots();
}

// Indexes kPlaces without a test of its own, so the caller has to check the kind. The four end
// step fields are overwritten too; custom values must be set after the place.
void TBottlePieces::WritePaths(TBackgroundKind kind) {
    const TPlaceSetting& place = kPlaces[int(kind)];
    for (int r = 0; r < 2; ++r)
        for (int p = 0; p < kPieces; ++p) {
            const TPath& path = place.Paths[r][p];
            lengths_[r][p] = path.Length;
            // All kMaxPoints entries are rewritten so that no points of a longer earlier path
            // remain behind a shorter one.
            for (int i = 0; i < kMaxPoints; ++i)
                paths_[r][p][i] = i < path.Length ? path.Points[i] : SDL_Point{0, 0};
        }
    offset_ = place.Offset;
    UpEliminatePos1 = place.Up1;
    UpEliminatePos2 = place.Up2;
    BottomEliminatePos1 = place.Bottom1;
    BottomEliminatePos2 = place.Bottom2;
}

void TBottlePieces::SetBackgroundKind(TBackgroundKind kind) {
    // A kind past the end of kPlaces leaves the current place as it is.
    if (int(kind) >= kBackgroundKindCount) return;
    backgroundKind_ = kind;
    WritePaths(kind);
}

// All four arguments count from 1 and are not checked. On the ordinary bar, row 1, piece 1, step 1
// at position 3 gives x = 203 + 2 * BottlesGap - 5 and y = 78 - 7 = 71.
SDL_Point TBottlePieces::PointAt(int row, int piece, int step, int position) const {
    const SDL_Point& p = paths_[row - 1][piece - 1][step - 1];
    return {p.x + (position - 1) * Shelf().BottlesGap + offset_.x, p.y + offset_.y};
}

void TBottlePieces::SpawnPieces(int position, int row, int kind) {
    // The cursor runs 1..32 and then returns to 1. The slot is taken without looking at InUse, so
    // pieces still flying in it are cut off.
    if (++cursor_ > kSlots) cursor_ = 1;
    TBurst& burst = bursts_[cursor_ - 1];
    burst.InUse = true;
    burst.Position = position;
    burst.Row = row == 2 ? 2 : 1;
    burst.Kind = kind;
    for (TPiece& piece : burst.Pieces) {
        piece.Step = 0;
        piece.EndStep = kLastStep;
        // With the default of 8, one draw in eight is 0 and keeps EndStep at kLastStep, so the
        // piece flies to the end of its path. The others get an end step from the row's inclusive
        // range: 3 and 4 give 3 + RandInt(2), that is 3 or 4.
        if (random_.RandInt(OneGroundedPieceEvery) != 0) {
            if (burst.Row == 1)
                piece.EndStep =
                    UpEliminatePos1 + random_.RandInt(UpEliminatePos2 - UpEliminatePos1 + 1);
            else
                piece.EndStep = BottomEliminatePos1 +
                                random_.RandInt(BottomEliminatePos2 - BottomEliminatePos1 + 1);
        }
        piece.Style = random_.RandInt(5) + 1;
    }
}

void TBottlePieces::Draw() {
    // Without a surface the pieces still advance and land; only the drawing is skipped.
    const bool canDraw = DXDraw && DXImageList;
    const ImageItem* image = nullptr;
    for (TBurst& burst : bursts_) {
        if (!burst.InUse) continue;
        for (int n = 1; n <= kPieces; ++n) {
            TPiece& piece = burst.Pieces[n - 1];
            if (piece.Step == -1) continue;
            if (++piece.Step > kLastStep) piece.Step = -1;
            // The end of the path, or the last step, before any point is read.
            if (piece.Step != -1 &&
                (piece.Step == kLastStep || piece.Step > PathLength(burst.Row, n))) {
                // The step is now one past the last point, so the landing place is the point
                // before it. A path of five points is drawn in steps 1 to 5 and reported at point
                // 5 in step 6. The lower bound of 3 keeps Step - 1 a valid index.
                if (piece.Step >= 3 && OnPieceGrounded)
                    OnPieceGrounded(*this, PointAt(burst.Row, n, piece.Step - 1, burst.Position),
                                    piece.Style, burst.Kind);
                piece.Step = -1;
            }
            // Tested before drawing, so a piece with EndStep 4 is seen in steps 1 to 3. The end of
            // the path is tested earlier: a piece whose path runs out first lands instead of
            // vanishing.
            if (piece.Step >= piece.EndStep) piece.Step = -1;
            if (piece.Step == -1 || !canDraw) continue;
            // Looked up at most once per call, and only when some piece is really drawn.
            if (!image) image = &DXImageList->FindImage(PiecesImg);
            const SDL_Point at = PointAt(burst.Row, n, piece.Step, burst.Position);
            DrawFrame(DXDraw->Surface(), *image, at.x, at.y,
                      (burst.Kind - 1) * 5 + (piece.Style - 1));
        }
    }
}

}  // namespace sagerun
