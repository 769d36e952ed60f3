// Glass pieces of breaking bottles: every path ends without reading past its
// table, pieces vanish at their end step or land where they were last drawn,
// landed pieces lie on the floor, and the fixed storage wraps around.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../round/RoundTestKit.hpp"
#include "RandomSource.hpp"
#include "round/BottlePiecesClass.hpp"
#include "round/GroundedPiecesClass.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;

namespace {

using BG = TBackgroundKind;

// Points in each path per place, row and piece, and the place's offset.
struct PathSet {
    BG kind;
    // Indexed by row - 1 and piece - 1, while the class under test counts rows and pieces from 1.
    int lengths[2][5];
    SDL_Point offset;
};

// The four outdoor places have the same path lengths and differ only in their offset. The longest
// path has 12 points, the shortest 5, and the frame and end step limits in the tests below depend
// on that.
const PathSet kPathSets[] = {
    {BG::bgOrdinaryBar, {{5, 5, 5, 5, 6}, {7, 7, 7, 7, 8}}, {-5, -7}},
    {BG::bgVillage, {{11, 12, 10, 9, 10}, {9, 7, 8, 7, 9}}, {-27, 0}},
    {BG::bgIndianPlace, {{11, 12, 10, 9, 10}, {9, 7, 8, 7, 9}}, {18, -12}},
    {BG::bgFancyBar, {{6, 6, 6, 6, 6}, {7, 6, 5, 6, 8}}, {-5, -5}},
    {BG::bgLostTown, {{11, 12, 10, 9, 10}, {9, 7, 8, 7, 9}}, {-88, 16}},
    {BG::bgMine, {{11, 12, 10, 9, 10}, {9, 7, 8, 7, 9}}, {-79, 32}},
};

struct Landing {
    SDL_Point pos;
    int style, kind;
};

// One burst followed frame by frame: which pieces were drawn where, and
// which landed.
struct BurstRun {
    // The arrays are indexed by piece number minus 1. landings counts every event, also one that
    // could not be matched to a piece, so comparing it with landed reveals surplus events.
    int framesDrawn[5] = {};
    SDL_Point lastDrawn[5] = {};
    bool landed[5] = {};
    SDL_Point landedAt[5] = {};
    int landings = 0;
};

class BottlePieces : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        // One-pixel frames: a piece's pattern can be read at its very point.
        art = MakeCatalogue({{"BottlePieces", 30, 1}});
    }
    static void TearDownTestSuite() { art.reset(); }

    void SetUp() override {
        pieces.DXDraw = &surface;
        pieces.DXImageList = art.get();
        pieces.OnPieceGrounded = [this](TBottlePieces&, SDL_Point p, int style, int kind) {
            landings.push_back({p, style, kind});
        };
    }

    // Plays the burst in slot 1 to its end, checking every frame's drawing.
    BurstRun Play(int position, int row) {
        BurstRun run;
        // This must be a reference: Draw advances the steps in place, and a copy would stay at the
        // start. The cursor names the slot filled last, so SpawnPieces has to come directly before
        // Play.
        const auto& burst = pieces.Burst(pieces.Cursor());
        // 25 frames are more than enough: the longest path has 12 points, and one further frame
        // ends the piece. The check after the loop would catch a piece that is still flying.
        for (int frame = 1; frame <= 25; ++frame) {
            Clear(surface);
            landings.clear();
            int before[5];
            // The steps before Draw are needed to tell a piece that stops in this frame from one
            // that stopped earlier, since both have Step -1 afterwards.
            for (int n = 0; n < 5; ++n) before[n] = burst.Pieces[n].Step;
            pieces.Draw();
            std::map<std::pair<int, int>, int> expected;  // later pieces draw over earlier ones
            for (int n = 0; n < 5; ++n) {
                const auto& piece = burst.Pieces[n];
                if (piece.Step == -1) {
                    if (before[n] != -1 && !landings.empty()) {
                        // A piece that stopped this frame and landed: match it by its point.
                        for (const Landing& l : landings)
                            if (l.pos.x == run.lastDrawn[n].x && l.pos.y == run.lastDrawn[n].y &&
                                l.style == piece.Style && !run.landed[n]) {
                                run.landed[n] = true;
                                run.landedAt[n] = l.pos;
                                EXPECT_EQ(l.kind, burst.Kind);
                                break;
                            }
                    }
                    continue;
                }
                // Read after Draw, so Step is the point just drawn. The expected place comes from
                // the class's own PointAt; the test with fixed coordinates below checks that
                // function independently.
                const SDL_Point at = pieces.PointAt(row, n + 1, piece.Step, position);
                run.lastDrawn[n] = at;
                ++run.framesDrawn[n];
                // Pattern numbers start at 0, kinds and styles at 1. Kind 4 with style 2 gives 3 *
                // 5 + 1 = 16.
                expected[{at.x, at.y}] = (burst.Kind - 1) * 5 + piece.Style - 1;
            }
            for (const auto& [xy, pattern] : expected)
                if (xy.first >= 0 && xy.first < 640 && xy.second >= 0 && xy.second < 480) {
                    EXPECT_EQ(DrawnAt(surface, xy.first, xy.second), (Drawn{1, pattern}))
                        << "frame " << frame << " at " << xy.first << "," << xy.second;
                }
            run.landings += int(landings.size());
        }
        for (int n = 0; n < 5; ++n) EXPECT_EQ(burst.Pieces[n].Step, -1) << "piece " << n + 1;
        return run;
    }

    static std::unique_ptr<ImageList> art;
    BackSurface surface{""};
    // Must be declared before pieces, which is constructed from it: members are initialised in the
    // order of their declaration.
    RandomSource random{11};
    TBottlePieces pieces{random};
    std::vector<Landing> landings;
};
std::unique_ptr<ImageList> BottlePieces::art;

TEST_F(BottlePieces, EveryPathHoldsItsPointsAndNoMoreThanTheTableHolds) {
    for (const PathSet& set : kPathSets) {
        pieces.SetBackgroundKind(set.kind);
        EXPECT_EQ(pieces.Offset().x, set.offset.x);
        EXPECT_EQ(pieces.Offset().y, set.offset.y);
        for (int row = 1; row <= 2; ++row)
            for (int piece = 1; piece <= 5; ++piece) {
                EXPECT_EQ(pieces.PathLength(row, piece), set.lengths[row - 1][piece - 1])
                    << int(set.kind) << " row " << row << " piece " << piece;
                // The lengths are compared with the capacity of the table as well, so a path that
                // is made longer here and in the class still cannot exceed kMaxPoints unnoticed.
                EXPECT_LE(pieces.PathLength(row, piece), TBottlePieces::kMaxPoints);
            }
    }
}

TEST_F(BottlePieces, APieceThatFliesItsWholePathLandsWhereItWasLastDrawn) {
    pieces.OneGroundedPieceEvery = 1;  // every piece flies to the end of its path
    for (const PathSet& set : kPathSets)
        for (int row = 1; row <= 2; ++row)
            for (int position : {1, 7, 16}) {
                SCOPED_TRACE(testing::Message() << "place " << int(set.kind) << " row " << row
                                                << " position " << position);
                pieces.SetBackgroundKind(set.kind);
                pieces.SpawnPieces(position, row, 4);
                const BurstRun run = Play(position, row);
                EXPECT_EQ(run.landings, 5);
                for (int n = 0; n < 5; ++n) {
                    // One frame for each point: the piece is drawn at its last point too, and the
                    // landing is reported in the frame after that.
                    EXPECT_EQ(run.framesDrawn[n], set.lengths[row - 1][n]) << "piece " << n + 1;
                    EXPECT_TRUE(run.landed[n]) << "piece " << n + 1;
                }
            }
}

TEST_F(BottlePieces, LandingPointsOfTheOrdinaryBarIncludeOffsetAndPosition) {
    // Top-row piece 5 ends at (265, 198), bottom-row piece 5 at (288, 331);
    // the bar shifts by (-5, -7) and position 3 by two gaps of 21.
    pieces.OneGroundedPieceEvery = 1;
    pieces.SetBackgroundKind(BG::bgOrdinaryBar);
    // Top row: 265 - 5 + 42 = 302 and 198 - 7 = 191. Bottom row: 288 - 5 + 42 = 325 and 331 - 7 =
    // 324. The position moves a piece only sideways.
    for (const auto& [row, expected] :
         {std::pair{1, SDL_Point{302, 191}}, std::pair{2, SDL_Point{325, 324}}}) {
        pieces.SpawnPieces(3, row, 2);
        const BurstRun run = Play(3, row);
        // Index 4 is piece 5. The assertion stops the test here, because landedAt would otherwise
        // hold only its initial zeros.
        ASSERT_TRUE(run.landed[4]);
        EXPECT_EQ(run.landedAt[4].x, expected.x) << "row " << row;
        EXPECT_EQ(run.landedAt[4].y, expected.y) << "row " << row;
    }
}

TEST_F(BottlePieces, APieceVanishesAtItsEndStepUnlessItsPathEndsFirst) {
    // With a path of L points and end step e a piece is drawn min(e - 1, L)
    // times; it lands only when its path ends before e.
    pieces.OneGroundedPieceEvery = 1 << 30;  // practically never a full flight
    for (const PathSet& set : kPathSets)
        for (int row = 1; row <= 2; ++row)
            for (int end = 3; end <= 13; ++end) {
                SCOPED_TRACE(testing::Message()
                             << "place " << int(set.kind) << " row " << row << " end " << end);
                pieces.SetBackgroundKind(set.kind);
                // Equal limits leave a single possible end step, which takes chance out of the
                // test. They have to be set after SetBackgroundKind, which puts in the limits of
                // the place.
                pieces.UpEliminatePos1 = pieces.UpEliminatePos2 = end;
                pieces.BottomEliminatePos1 = pieces.BottomEliminatePos2 = end;
                pieces.SpawnPieces(2, row, 1);
                const BurstRun run = Play(2, row);
                int landings = 0;
                for (int n = 0; n < 5; ++n) {
                    const int length = set.lengths[row - 1][n];
                    EXPECT_EQ(run.framesDrawn[n], std::min(end - 1, length)) << "piece " << n + 1;
                    EXPECT_EQ(run.landed[n], length < end) << "piece " << n + 1;
                    landings += length < end;
                }
                EXPECT_EQ(run.landings, landings);
            }
}

TEST_F(BottlePieces, EndStepsFollowThePlace) {
    struct Case {
        BG kind;
        int up1, up2, bottom1, bottom2;
    };
    const Case cases[] = {
        {BG::bgOrdinaryBar, 3, 4, 5, 6}, {BG::bgFancyBar, 4, 5, 5, 7},
        {BG::bgVillage, 7, 10, 6, 8},    {BG::bgIndianPlace, 7, 10, 6, 8},
        {BG::bgLostTown, 7, 10, 6, 8},   {BG::bgMine, 7, 10, 6, 8},
    };
    // Keeps full flights out of the sample, as their end steps need not lie within the limits of
    // the place.
    pieces.OneGroundedPieceEvery = 1 << 30;
    for (const Case& c : cases) {
        pieces.SetBackgroundKind(c.kind);
        // Forty bursts are twenty for each row, or a hundred pieces to test against both limits.
        // They run past the 32 slots, which does no harm because each burst is examined through
        // the cursor before the next one.
        for (int i = 0; i < 40; ++i) {
            const int row = i % 2 + 1;
            pieces.SpawnPieces(1, row, 1);
            for (const auto& piece : pieces.Burst(pieces.Cursor()).Pieces) {
                EXPECT_GE(piece.EndStep, row == 1 ? c.up1 : c.bottom1) << int(c.kind);
                EXPECT_LE(piece.EndStep, row == 1 ? c.up2 : c.bottom2) << int(c.kind);
                EXPECT_GE(piece.Style, 1);
                EXPECT_LE(piece.Style, 5);
            }
        }
    }
}

TEST_F(BottlePieces, ThirtyTwoBurstsUseEverySlotOnceAndTheNextOverwritesTheOldest) {
    // Fills both rows of 16 positions: burst 16 is position 16 of the top row, burst 17 is
    // position 1 of the bottom row. Burst i must end up in slot i.
    for (int i = 1; i <= 32; ++i) pieces.SpawnPieces((i - 1) % 16 + 1, i > 16 ? 2 : 1, 3);
    for (int slot = 1; slot <= 32; ++slot) {
        EXPECT_TRUE(pieces.Burst(slot).InUse);
        EXPECT_EQ(pieces.Burst(slot).Position, (slot - 1) % 16 + 1);
        EXPECT_EQ(pieces.Burst(slot).Row, slot > 16 ? 2 : 1);
    }
    pieces.SpawnPieces(9, 2, 6);
    EXPECT_EQ(pieces.Cursor(), 1);
    EXPECT_EQ(pieces.Burst(1).Position, 9);
    EXPECT_EQ(pieces.Burst(1).Kind, 6);
    // The neighbouring slot still holds its old burst, so wrapping around replaces one slot and
    // does not clear the rest.
    EXPECT_EQ(pieces.Burst(2).Position, 2);

    pieces.ClearPieces();
    // Clearing also sets the cursor back to 0, so the next burst goes into slot 1 again. The floor
    // pieces below behave differently.
    EXPECT_EQ(pieces.Cursor(), 0);
    for (int slot = 1; slot <= 32; ++slot) EXPECT_FALSE(pieces.Burst(slot).InUse);
    Clear(surface);
    pieces.Draw();
    EXPECT_EQ(DrawnAt(surface, 210, 48), Drawn{});
}

// ---- pieces on the floor ---------------------------------------------------

class GroundedPieces : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        art = MakeCatalogue({{"BottlePieces", 30, 1}});
    }
    static void TearDownTestSuite() { art.reset(); }
    void SetUp() override {
        floor.DXDraw = &surface;
        floor.DXImageList = art.get();
        // Counts the calls instead of setting a flag, because the event is expected again for each
        // piece added to a full floor.
        floor.OnAllPiecesGrounded = [this](TGroundedPieces&) { ++full; };
    }
    static std::unique_ptr<ImageList> art;
    BackSurface surface{""};
    TGroundedPieces floor;
    int full = 0;
};
std::unique_ptr<ImageList> GroundedPieces::art;

TEST_F(GroundedPieces, TheHundredAndFirstPieceReplacesTheOldest) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(full, 0);
        // Steps of 6 pixels give each piece a pixel of its own, and the last one, at 594, is still
        // on the surface. Style and kind change with i, so the pictures differ as well.
        floor.AddGroundedPiece({i * 6, 300}, i % 5 + 1, i % 6 + 1);
    }
    EXPECT_EQ(full, 1);  // raised by the 100th piece
    EXPECT_EQ(floor.Count(), 100);
    floor.AddGroundedPiece({3, 470}, 2, 2);
    EXPECT_EQ(full, 2);  // and by every further one
    // The places are used as a ring: piece 101 goes into place 1, while place 2 keeps the second
    // piece, which was added with i = 1 at x 6.
    EXPECT_EQ(floor.Place(1).Pos.x, 3);
    EXPECT_EQ(floor.Place(2).Pos.x, 6);

    Clear(surface);
    floor.Draw();
    EXPECT_EQ(DrawnAt(surface, 0, 300), Drawn{});  // the first piece is gone
    EXPECT_EQ(DrawnAt(surface, 3, 470), (Drawn{1, 6}));
    EXPECT_EQ(DrawnAt(surface, 6, 300), (Drawn{1, 1 * 5 + 1}));
}

TEST_F(GroundedPieces, ClearingEmptiesTheFloorButKeepsTheCursor) {
    for (int i = 0; i < 3; ++i) floor.AddGroundedPiece({10 + i, 10}, 1, 1);
    floor.ClearGroundedPieces();
    EXPECT_EQ(floor.Count(), 0);
    floor.AddGroundedPiece({50, 60}, 5, 6);
    // Three pieces used places 1 to 3, so the next one goes into place 4 although the floor is
    // empty. Drawing and counting therefore cannot assume that the occupied places begin at 1.
    EXPECT_EQ(floor.Cursor(), 4);
    EXPECT_EQ(floor.Place(4).Pos.x, 50);
    Clear(surface);
    floor.Draw();
    // Style 5 of kind 6 is 5 * 5 + 4 = 29, the last picture in the sheet.
    EXPECT_EQ(DrawnAt(surface, 50, 60), (Drawn{1, 29}));
    EXPECT_EQ(DrawnAt(surface, 10, 10), Drawn{});
}

TEST_F(BottlePieces, LandedPiecesStayOnTheFloorWhereTheyLanded) {
    TGroundedPieces floor;
    floor.DXDraw = &surface;
    floor.DXImageList = art.get();
    // Replaces the fixture's handler and joins the two classes directly. The handler refers to the
    // local floor, so pieces must not be drawn after this test body ends.
    pieces.OnPieceGrounded = [&](TBottlePieces&, SDL_Point p, int style, int kind) {
        floor.AddGroundedPiece(p, style, kind);
    };
    pieces.OneGroundedPieceEvery = 1;
    pieces.SetBackgroundKind(BG::bgFancyBar);
    pieces.SpawnPieces(5, 2, 3);
    const auto& burst = pieces.Burst(1);
    for (int i = 0; i < 25; ++i) pieces.Draw();
    ASSERT_EQ(floor.Count(), 5);
    Clear(surface);
    floor.Draw();
    for (int n = 1; n <= 5; ++n) {
        // The path length is also the number of the last point, as points count from 1. The style
        // is still readable after the burst has ended, since only Step marks a piece as finished.
        const SDL_Point at = pieces.PointAt(2, n, pieces.PathLength(2, n), 5);
        EXPECT_EQ(DrawnAt(surface, at.x, at.y), (Drawn{1, 2 * 5 + burst.Pieces[n - 1].Style - 1}))
            << "piece " << n;
    }
}

}  // namespace
