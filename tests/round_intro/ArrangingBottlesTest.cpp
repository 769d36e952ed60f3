// The bottles the bartender sets out: which cells get one, that they appear
// in step with him, where they are drawn, the "Tok" of every second placing
// frame and the round's two kinds.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "IntroTestKit.hpp"
#include "RandomSource.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;
using namespace sagerun::introtest;

namespace {

class ArrangingBottles : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        art = IntroCatalogue();
    }
    static void TearDownTestSuite() { art.reset(); }

    void SetUp() override {
        stage = StageOn(surface, art.get(), &sfx);
        arranging.SetStage(stage);
        bartender.SetStage(stage);
        // The main form's glue.
        bartender.OnPosUpdate = [this](TBartender& b, TMoveDir dir, SDL_Point& pos) {
            arranging.ArrangeAt(dir, pos);
            b.FollowCounter(pos.x);
            lastDir = dir;
        };
        ApplyShelf(ShelfOf(BG::bgOrdinaryBar), stage, bartender);
    }

    void Rows(const std::string& up, const std::string& bottom) {
        arranging.SetAssignedWordUp(up);
        arranging.SetAssignedWordBottom(bottom);
        bartender.AssignedWordUp = up;
        bartender.AssignedWordBottom = bottom;
    }

    // The round start: rows written, bottles reset and shown, walk started.
    void StartRound(const std::string& up, const std::string& bottom) {
        Rows(up, bottom);
        arranging.ResetArranging();
        arranging.Visible = true;
        bartender.StartWalk();
    }

    // One frame as the main game draws it: the bottles, then the bartender.
    void Frame() {
        Clear(surface);
        arranging.Draw();
        bartender.Draw();
    }

    // Letters of a row as a string of '1' and '.'.
    std::string LetterCells(int row) const {
        std::string s;
        for (int p = 1; p <= 16; ++p) s += arranging.HasLetter(row, p) ? '1' : '.';
        return s;
    }

    static std::unique_ptr<ImageList> art;
    BackSurface surface{""};
    TStage stage;
    RecordingSFX sfx;
    RandomSource random{21};
    TArrangingBottles arranging{random};
    TBartender bartender;
    TMoveDir lastDir = TMoveDir::mdNone;
};
std::unique_ptr<ImageList> ArrangingBottles::art;

TEST_F(ArrangingBottles, OnlyLetterCellsGetABottle) {
    struct Case {
        const char* up;
        const char* bottom;
        const char* upCells;
        const char* bottomCells;
    };
    const Case cases[] = {
        {"DON'T-STOP", "", "111.1.1111......", "................"},
        {"  rock n roll", " A-Z", "..1111.1.1111...", ".1.1............"},
        {"ABCDEFGHIJKLMNOPQRS", "1984 GOLD!", "1111111111111111", ".....1111......."},
        {"", "", "................", "................"},
    };
    for (const Case& c : cases) {
        Rows(c.up, c.bottom);
        EXPECT_EQ(LetterCells(1), c.upCells) << c.up;
        EXPECT_EQ(LetterCells(2), c.bottomCells) << c.bottom;
    }
    // Writing one row leaves the other's cells as they are.
    Rows("GUN", "SMOKE");
    arranging.SetAssignedWordUp("HAT");
    EXPECT_EQ(LetterCells(2), "11111...........");
}

TEST_F(ArrangingBottles, BottlesAppearInStepWithTheBartender) {
    const std::pair<const char*, const char*> phrases[] = {
        {"      BEER", ""},  // top row only: the walk back puts nothing down
        {"THE GOOD THE BAD", "  AND THE UGLY"},
        {"  O'MALLEY'S", "   SALOON-BAR"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
    };
    for (const Shelf& shelf : kShelves)
        for (const auto& [up, bottom] : phrases) {
            SCOPED_TRACE(testing::Message()
                         << "place " << int(shelf.kind) << " " << up << " / " << bottom);
            ApplyShelf(shelf, stage, bartender);
            bool turned = false, finished = false;
            bartender.OnMostLeftReached = [&](TBartender&) {
                turned = true;
                // The top row is complete and the bottom row untouched.
                for (int p = 1; p <= 16; ++p) {
                    EXPECT_EQ(arranging.Placed(1, p), arranging.HasLetter(1, p)) << p;
                    EXPECT_FALSE(arranging.Placed(2, p)) << p;
                }
            };
            bartender.OnFinished = [&](TBartender&) {
                finished = true;
                for (int row = 1; row <= 2; ++row)
                    for (int p = 1; p <= 16; ++p)
                        EXPECT_EQ(arranging.Placed(row, p), arranging.HasLetter(row, p)) << p;
            };
            StartRound(up, bottom);
            int leftMin = 10000, rightMax = -10000;
            for (int i = 0; i < 300 && bartender.Walking(); ++i) {
                Frame();
                const int x = bartender.Position().x;
                if (lastDir == TMoveDir::mdLeft) leftMin = std::min(leftMin, x);
                if (lastDir == TMoveDir::mdRight) rightMax = std::max(rightMax, x);
                // Placed so far: every letter cell he has walked past.
                for (int p = 1; p <= 16; ++p) {
                    const int edge = shelf.bottlesX + (p - 1) * 21;
                    EXPECT_EQ(arranging.Placed(1, p), arranging.HasLetter(1, p) && edge > leftMin)
                        << "top " << p << " x " << x;
                    EXPECT_EQ(arranging.Placed(2, p), arranging.HasLetter(2, p) && edge < rightMax)
                        << "bottom " << p << " x " << x;
                }
            }
            EXPECT_TRUE(turned);
            EXPECT_TRUE(finished);
        }
}

TEST_F(ArrangingBottles, TheEndCellsArePutDownAtTheirEdges) {
    // Ordinary bar (BottlesX 190, gap 21): top cell 16 once x < 505, top cell 1
    // once x < 190, bottom cell 1 on the way back once x > 190.
    StartRound("ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP");
    int top16 = -1, top1 = -1, bottom1 = -1;
    TMoveDir bottom1Dir = TMoveDir::mdNone;
    while (bartender.Walking()) {
        Frame();
        const int x = bartender.Position().x;
        if (top16 < 0 && arranging.Placed(1, 16)) top16 = x;
        if (top1 < 0 && arranging.Placed(1, 1)) top1 = x;
        if (bottom1 < 0 && arranging.Placed(2, 1)) {
            bottom1 = x;
            bottom1Dir = lastDir;
        }
    }
    EXPECT_EQ(top16, 498);
    EXPECT_EQ(top1, 186);
    EXPECT_EQ(bottom1, 193);
    EXPECT_EQ(bottom1Dir, TMoveDir::mdRight);
}

TEST_F(ArrangingBottles, PlacedBottlesStandWhereThePhraseBottlesWillStand) {
    StartRound("  COWBOY", "RIDE ON");
    while (bartender.Walking()) bartender.Draw();
    Clear(surface);
    arranging.Draw();
    for (int row = 1; row <= 2; ++row)
        for (int p = 1; p <= 16; ++p) {
            // The phrase bottles' cell corner on the ordinary bar.
            const int x = 190 + p * 21 - 1, y = row == 1 ? 55 : 119;
            const int kind = row == 1 ? arranging.UpBottlesKind() : arranging.BottomBottlesKind();
            if (arranging.HasLetter(row, p))
                EXPECT_EQ(DrawnAt(surface, x, y), (Drawn{shBottle, (kind - 1) * 7})) << row << p;
            else
                EXPECT_EQ(DrawnAt(surface, x, y), Drawn{}) << row << p;
        }
    // Hidden when the round goes live; a new round starts with none placed.
    arranging.Visible = false;
    Clear(surface);
    arranging.Draw();
    EXPECT_EQ(DrawnAt(surface, 190 + 3 * 21 - 1, 55), Drawn{});
    arranging.ResetArranging();
    EXPECT_EQ(arranging.PlacedCount(), 0);
}

TEST_F(ArrangingBottles, TokSoundsOnEverySecondPlacingFrameAcrossRounds) {
    int placingFrames = 0;
    std::vector<int> tokAt;  // placing frame numbers on which "Tok" played
    auto round = [&](const std::string& up, const std::string& bottom) {
        StartRound(up, bottom);
        while (bartender.Walking()) {
            const int placedBefore = arranging.PlacedCount();
            const std::size_t soundsBefore = sfx.Played.size();
            Frame();
            const bool placing = arranging.PlacedCount() > placedBefore;
            placingFrames += placing;
            for (std::size_t i = soundsBefore; i < sfx.Played.size(); ++i) {
                EXPECT_EQ(sfx.Played[i], "Tok");
                EXPECT_TRUE(placing);
                tokAt.push_back(placingFrames);
            }
        }
    };
    round("   A B C", "");  // three placing frames: the count carries over
    EXPECT_EQ(placingFrames, 3);
    round("WANTED", "DEAD OR ALIVE");
    ASSERT_FALSE(tokAt.empty());
    for (std::size_t i = 0; i < tokAt.size(); ++i) EXPECT_EQ(tokAt[i], 2 * int(i + 1));
    EXPECT_EQ(int(tokAt.size()), placingFrames / 2);
}

TEST_F(ArrangingBottles, TheRoundsTwoKindsAlwaysDiffer) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 600; ++i) {
        arranging.ResetArranging();
        const int up = arranging.UpBottlesKind(), bottom = arranging.BottomBottlesKind();
        ASSERT_NE(up, bottom);
        ASSERT_GE(up, 1);
        ASSERT_LE(up, 6);
        ASSERT_GE(bottom, 1);
        ASSERT_LE(bottom, 6);
        for (int p = 1; p <= 16; ++p) {
            ASSERT_EQ(arranging.KindAt(1, p), up);
            ASSERT_EQ(arranging.KindAt(2, p), bottom);
        }
        seen.insert({up, bottom});
    }
    EXPECT_EQ(seen.size(), 30u);  // every ordered pair of different kinds turns up
}

}  // namespace
