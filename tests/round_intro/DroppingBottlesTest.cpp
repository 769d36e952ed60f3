// Bottles dropped off the shelf: where they start, how each kind is shifted,
// how they tumble, where they end, and how the 32 slots are shared.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../round/RoundTestKit.hpp"
#include "RandomSource.hpp"
#include "round/BottlesClass.hpp"
#include "round/MultiDroppingBottlesClass.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;

namespace {

// Drops bottles into the 32 slots and checks them both through the slot fields and through what is
// found on the back surface. DropBottle fills a slot, Draw moves the bottle and then paints it,
// and ResetDropping frees the slots and draws new speeds, so a test calls it before relying on
// slot 1 again. The surface, random source and bottles are new for each test, while the sheet is
// built once and shared by the suite.
class DroppingBottles : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        // The 24 frames are six kinds with four tumbling frames each. As the only sheet in the
        // catalogue it is number 1 in what DrawnAt reports.
        art = MakeCatalogue({{"DroppingBottles", 24, 1}});
    }
    static void TearDownTestSuite() { art.reset(); }

    void SetUp() override {
        // Without a stage the shelf stands where the ordinary bar has it.
        bottles.DXDraw = &surface;
        // The bottles get a bare pointer, so the sheet has to outlive them; it is released only
        // after the last test of the suite.
        bottles.DXImageList = art.get();
    }

    // Where slot n was drawn this frame, and with which tumble frame.
    Drawn At(int n) {
        // The slot keeps the unshifted x. The offset of the kind comes in only when drawing, so it
        // has to be added here too.
        const auto& slot = bottles.Slot(n);
        return DrawnAt(surface, slot.X + TMultiDroppingBottles::KindOffset(slot.Kind), slot.Y);
    }

    static std::unique_ptr<ImageList> art;
    BackSurface surface{""};
    RandomSource random{5};
    // Declared after the random source it is built on, because members are constructed in the
    // order of their declaration.
    TMultiDroppingBottles bottles{random};
};
std::unique_ptr<ImageList> DroppingBottles::art;

TEST_F(DroppingBottles, EachKindIsShiftedByItsOwnOffset) {
    const int offsets[] = {0, -10, -25, -21, -28, -15, -28, 0};  // kinds 0..7
    for (int kind = 0; kind <= 7; ++kind) {
        EXPECT_EQ(TMultiDroppingBottles::KindOffset(kind), offsets[kind]) << "kind " << kind;
        bottles.ResetDropping();
        bottles.DropBottle(1, 3, kind);
        // One Draw moves the bottle by one speed before painting it, so the first picture is
        // expected at 55 + speed, not at 55.
        const int speed = bottles.Slot(1).Speed;
        Clear(surface);
        bottles.Draw();
        // Draw has already run for kinds 0 and 7, so they are still tried without a picture; only
        // the look at the surface is left out.
        if (kind < 1 || kind > 6) continue;  // no picture for such a kind
        // Position 3 with BottlesX 190 and gap 21: x 253.
        const int tumble = bottles.Slot(1).TumbleStep;
        // Kind 2, for example, is expected at x 253 - 25 = 228 with a frame from 4 to 7. The step
        // is read after Draw, as the painted frame belongs to the advanced step.
        EXPECT_EQ(DrawnAt(surface, 253 + offsets[kind], 55 + speed),
                  (Drawn{1, (kind - 1) * 4 + TMultiDroppingBottles::TumbleFrame(tumble)}))
            << "kind " << kind;
    }
}

// Follows one bottle frame by frame beside a model of its y and step. With speed 8 a bottle of the
// upper row stands at 55 + 14 * 8 = 167 and is still drawn, then reaches 175 and is gone; from the
// lower row that takes 7 frames instead of 15.
TEST_F(DroppingBottles, ABottleTumblesWhileItFallsPastTheBottomRowAndIsGone) {
    for (int row = 1; row <= 2; ++row)
        for (int kind = 1; kind <= 6; ++kind) {
            SCOPED_TRACE(testing::Message() << "row " << row << " kind " << kind);
            bottles.ResetDropping();
            bottles.DropBottle(row, 16, kind);
            const int speed = bottles.Slot(1).Speed;
            EXPECT_GE(speed, 8);
            EXPECT_LE(speed, 12);
            int y = row == 1 ? 55 : 119;
            int step = bottles.Slot(1).TumbleStep;
            EXPECT_GE(step, 1);
            EXPECT_LE(step, 14);
            int lastFrame = 0, frames = 0;
            while (bottles.AnyFalling() && frames < 100) {
                Clear(surface);
                bottles.Draw();
                ++frames;
                y += speed;
                step = std::min(step + 1, 17);
                EXPECT_EQ(bottles.Slot(1).TumbleStep, step);
                // The limit is tested after the move, so the frame that carries the bottle beyond
                // 169 already frees the slot and paints nothing.
                if (y > 169) {
                    EXPECT_FALSE(bottles.Slot(1).Falling);
                    EXPECT_EQ(DrawnAt(surface,
                                      190 + 16 * 21 + TMultiDroppingBottles::KindOffset(kind), y),
                              Drawn{});
                    break;
                }
                const Drawn drawn = At(1);
                EXPECT_EQ(drawn.sheet, 1);
                const int tumble = drawn.frame - (kind - 1) * 4;
                EXPECT_GE(tumble, lastFrame);  // it only ever tips further over
                EXPECT_LE(tumble, 3);
                lastFrame = tumble;
            }
            EXPECT_FALSE(bottles.AnyFalling());
            // Nothing falls: a frame draws nothing at all.
            Clear(surface);
            bottles.Draw();
            for (int x = 100; x < 600; x += 7)
                for (int yy = 0; yy < 480; yy += 5) ASSERT_EQ(DrawnAt(surface, x, yy), Drawn{});
        }
}

// Steps 1 to 8 give frame 0, 9 to 11 frame 1, 12 to 14 frame 2 and 15 to 17 frame 3. Step 17 is
// where the count stops.
TEST_F(DroppingBottles, TheTumbleSequenceHoldsItsLastFrame) {
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int step = 1; step <= 17; ++step)
        EXPECT_EQ(TMultiDroppingBottles::TumbleFrame(step), expected[step - 1]) << step;
}

TEST_F(DroppingBottles, AFreeSlotIsTakenFirstAndAThirtyThirdBottleTakesSlotOne) {
    // Bottles 1 to 16 fill the upper row and 17 to 32 the lower one, at positions 1 to 16 each; i
    // = 17 gives row 2, position 1.
    for (int i = 1; i <= 32; ++i) bottles.DropBottle(i > 16 ? 2 : 1, (i - 1) % 16 + 1, 2);
    for (int n = 1; n <= 32; ++n) EXPECT_TRUE(bottles.Slot(n).Falling);
    bottles.DropBottle(2, 9, 5);
    EXPECT_EQ(bottles.Slot(1).Position, 9);
    EXPECT_EQ(bottles.Slot(1).Kind, 5);
    EXPECT_EQ(bottles.Slot(1).Y, 119);
    // Slot 2 still holds its first bottle, so the extra one replaced slot 1 alone.
    EXPECT_EQ(bottles.Slot(2).Position, 2);

    bottles.ResetDropping();
    EXPECT_FALSE(bottles.AnyFalling());
    bottles.DropBottle(1, 4, 1);
    EXPECT_EQ(bottles.Slot(1).Position, 4);
}

TEST_F(DroppingBottles, ResettingDrawsSpeedsFromTheRange) {
    bottles.MinMoveStep = 3;
    bottles.MaxMoveStep = 5;
    bool seen[6] = {};
    for (int i = 0; i < 20; ++i) {
        bottles.ResetDropping();
        for (int n = 1; n <= 32; ++n) {
            const int speed = bottles.Slot(n).Speed;
            // These two have to be fatal: they also keep the index into seen between 3 and 5.
            ASSERT_GE(speed, 3);
            ASSERT_LE(speed, 5);
            seen[speed] = true;
        }
    }
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
}

TEST_F(DroppingBottles, ALostRoundDropsEveryStandingBottleOfThePhrase) {
    RandomSource shelfRandom(2);
    TBottles phrase(shelfRandom);
    phrase.SetAssignedWordUp("  SALOON");
    phrase.SetAssignedWordBottom(" DOOR");
    phrase.SetUpBottlesKind(3);
    phrase.SetBottomBottlesKind(6);
    phrase.GuessLetter('O');
    phrase.OnDropOneBottle = [this](TBottles&, int row, int pos, int kind) {
        bottles.DropBottle(row, pos, kind);
    };
    phrase.DropAllBottles();
    // S, A, L, N above; D, R below.
    ASSERT_EQ(bottles.Slot(6).Falling, true);
    EXPECT_FALSE(bottles.Slot(7).Falling);
    // Row, position and kind. The two leading blanks put S at position 3, and the guessed O leaves
    // gaps at 6 and 7, so N comes at 8. The upper row is dropped first, each row from left to
    // right.
    const int expected[][3] = {{1, 3, 3}, {1, 4, 3}, {1, 5, 3}, {1, 8, 3}, {2, 2, 6}, {2, 5, 6}};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(bottles.Slot(n).Row, expected[n - 1][0]) << n;
        EXPECT_EQ(bottles.Slot(n).Position, expected[n - 1][1]) << n;
        EXPECT_EQ(bottles.Slot(n).Kind, expected[n - 1][2]) << n;
        EXPECT_EQ(bottles.Slot(n).X, 190 + expected[n - 1][1] * 21) << n;
    }
    int frames = 0;
    while (bottles.AnyFalling() && frames < 100) {
        bottles.Draw();
        ++frames;
    }
    EXPECT_FALSE(bottles.AnyFalling());
}

}  // namespace
