// The dynamite item: aiming, the confirmed target, the flight on a straight
// line, the explosion frames and the events and sounds on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsTestKit.hpp"
#include "round/DynamiteClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

namespace {

// The numbers follow the order of the entries in SetUp, starting at 1, because the drawing checks
// name a picture by its sheet number. Adding or moving a catalogue entry means changing this list
// as well.
enum { kStick = 1, kExplosion, kCursor };

class DynamiteTest : public SurfaceTest {
   protected:
    void SetUp() override {
        // Pattern counts matter here: four for the spin, ten for the explosion and five for the
        // cursor pulse. The cursor alone gets an explicit size, 40 x 40, which the pixel checks on
        // its edges rely on.
        images =
            MakeCatalogue({{"Dynamite", 4}, {"RowdyExplosion", 10}, {"AimingCursor", 5, 40, 40}});
        dynamite.DXDraw = &surface;
        dynamite.DXImageList = images.get();
        dynamite.SFXPlayer = &sfx;
        dynamite.OnTargetConfirmed = [this](TDynamite&) { log.push_back("confirmed"); };
        dynamite.OnExplode = [this](TDynamite&, SDL_Point p) {
            log.push_back("explode " + std::to_string(p.x) + "," + std::to_string(p.y));
        };
    }

    // Aims at (x, y), confirms with the left button and launches.
    void Throw(int x, int y) {
        // The order matters. A click confirms nothing unless aiming is on, and the target comes
        // from the cursor, so the cursor has to be moved before the click. Points outside x
        // 20..605 or y 30..333 would be pulled back to those limits and the stick would land
        // elsewhere than asked.
        dynamite.SetAiming(true);
        dynamite.MoveCursor(x, y);
        dynamite.ClickAt(x, y, SDL_BUTTON_LEFT);
        dynamite.SetAiming(false);
        dynamite.Launch();
    }
    // Frames until the stick has arrived (at most `limit`).
    int FramesToArrive(int limit = 100) {
        // The limit keeps a stick that never arrives from hanging the test; the returned 100 then
        // fails the comparison with the expected frame count.
        int n = 0;
        while (dynamite.Flying() && n < limit) {
            dynamite.Draw();
            ++n;
        }
        return n;
    }

    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TDynamite dynamite;
    std::vector<std::string> log;
};

}  // namespace

// Both ends of each range are allowed: x runs from 20 to 605 and y from 30 to 333. Each axis is
// limited separately, so (-50, 100) becomes (20, 100) with y untouched.
TEST_F(DynamiteTest, CursorStaysInsideItsLimits) {
    struct Case {
        int x, y, cx, cy;
    } cases[] = {
        {300, 200, 300, 200}, {0, 0, 20, 30},      {700, 500, 605, 333},
        {20, 333, 20, 333},   {-50, 100, 20, 100},
    };
    for (const auto& c : cases) {
        dynamite.MoveCursor(c.x, c.y);
        EXPECT_EQ(dynamite.Cursor().x, c.cx) << c.x << "," << c.y;
        EXPECT_EQ(dynamite.Cursor().y, c.cy) << c.x << "," << c.y;
    }
}

TEST_F(DynamiteTest, OnlyALeftClickWhileAimingConfirmsTheCursorAsTarget) {
    dynamite.MoveCursor(300, 100);
    dynamite.ClickAt(300, 100, SDL_BUTTON_LEFT);
    EXPECT_TRUE(log.empty()) << "not aiming";

    dynamite.SetAiming(true);
    // The wick sound starts with aiming, before any target is confirmed.
    EXPECT_EQ(sfx.Log, std::vector<std::string>{"loop DynamiteWick"});
    dynamite.ClickAt(300, 100, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(log.empty()) << "the right button does not throw";

    // The pointer is outside the limits on both axes, so this tells the two possible targets
    // apart: the limited cursor (605, 30) is stored, not the raw click (700, 10).
    dynamite.MoveCursor(700, 10);
    dynamite.ClickAt(700, 10, SDL_BUTTON_LEFT);
    EXPECT_EQ(log, std::vector<std::string>{"confirmed"});
    EXPECT_EQ(dynamite.Target().x, 605);
    EXPECT_EQ(dynamite.Target().y, 30);
}

// The frame count is the longer distance from (388, 162) divided by 22 and rounded up, but at
// least one. For (300, 100) that is 88 / 22 = 4 frames, with the 62 pixels of height spread over
// the same four at 15.5 each.
TEST_F(DynamiteTest, FliesStraightWithTheLongerAxisAtMoveStepPerFrame) {
    struct Case {
        int x, y;
        int frames;
    } cases[] = {
        {388, 30, 6},   // straight up: 132 pixels, 22 per frame
        {300, 100, 4},  // 88 across, 62 up
        {520, 162, 6},  // straight right
        {395, 160, 1},  // closer than one step
        {388, 162, 1},  // on the start point
        {30, 300, 17},  // 358 across: 16.3 steps, the last one short
    };
    for (const auto& c : cases) {
        log.clear();
        Throw(c.x, c.y);
        // Checked before the first Draw: a launch puts the stick back on the start point, wherever
        // the previous case ended.
        EXPECT_EQ(dynamite.FlightX(), 388);
        EXPECT_EQ(dynamite.FlightY(), 162);
        EXPECT_EQ(FramesToArrive(), c.frames) << c.x << "," << c.y;
        // Arrival is exact even when the last step is short. For (30, 300) sixteen full steps
        // cover 352 of the 358 pixels, and the seventeenth frame covers only the remaining 6.
        EXPECT_EQ(dynamite.FlightX(), c.x);
        EXPECT_EQ(dynamite.FlightY(), c.y);
        EXPECT_EQ(log.back(), "explode " + std::to_string(c.x) + "," + std::to_string(c.y));
        while (dynamite.Exploding()) dynamite.Draw();
    }
}

TEST_F(DynamiteTest, VerticalFlightMovesTwentyTwoPixelsEachFrame) {
    Throw(388, 30);
    EXPECT_DOUBLE_EQ(dynamite.StepX(), 0.0);
    // The step is positive although the stick moves up: y falls by it each frame, from 162 to 140
    // after the first and to 30 after the sixth.
    EXPECT_DOUBLE_EQ(dynamite.StepY(), 22.0);
    for (int i = 1; i <= 6; ++i) {
        dynamite.Draw();
        EXPECT_DOUBLE_EQ(dynamite.FlightX(), 388.0);
        EXPECT_DOUBLE_EQ(dynamite.FlightY(), 162.0 - 22.0 * i);
    }
}

TEST_F(DynamiteTest, StickSpinsAndIsDrawnAtItsRoundedPosition) {
    Throw(388, 30);
    std::vector<int> spin;
    for (int i = 0; i < 5; ++i) {
        Clear(surface);
        dynamite.Draw();
        spin.push_back(dynamite.StickPattern());
        // Here y is a whole number in each frame (140, 118, 96, 74, 52), so cutting off the
        // fraction gives the same pixel as rounding. Five frames also stop short of the sixth, in
        // which the stick arrives.
        const int y = int(dynamite.FlightY());
        EXPECT_EQ(DrawnAt(surface, 388, y), (Drawn{kStick, spin.back()})) << i;
    }
    EXPECT_EQ(spin, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(DynamiteTest, ArrivalStopsTheWickThenExplodesForTenFrames) {
    Throw(300, 100);
    // Drops the wick loop logged while aiming, so that only the sounds of flight and arrival are
    // compared.
    sfx.Log.clear();
    FramesToArrive();
    EXPECT_EQ(sfx.Log, (std::vector<std::string>{"stop DynamiteWick", "play Explode"}));
    EXPECT_EQ(log.back(), "explode 300,100");
    // The explosion's first frame shares the arrival frame, drawn at the
    // target moved by the adjustment.
    EXPECT_EQ(dynamite.ExplosionFrame(), 1);
    EXPECT_EQ(DrawnAt(surface, 300 - 48, 100 - 48), (Drawn{kExplosion, 0}));
    // Frame numbers count from 1 and patterns from 0, so frame 2 shows pattern 1. Clearing before
    // each Draw proves that the pattern was drawn now and is not left over from the frame before.
    for (int frame = 2; frame <= 10; ++frame) {
        ASSERT_TRUE(dynamite.Exploding()) << frame;
        Clear(surface);
        dynamite.Draw();
        EXPECT_EQ(DrawnAt(surface, 300 - 48, 100 - 48), (Drawn{kExplosion, frame - 1})) << frame;
    }
    // The flag drops in the same Draw that shows the tenth frame, so the next Draw leaves the spot
    // empty.
    EXPECT_FALSE(dynamite.Exploding());
    Clear(surface);
    dynamite.Draw();
    EXPECT_EQ(DrawnAt(surface, 300 - 48, 100 - 48), Drawn{});
    EXPECT_EQ(std::count(log.begin(), log.end(), "explode 300,100"), 1);
}

TEST_F(DynamiteTest, AimingCursorPulsesBlendedAroundThePointer) {
    dynamite.SetAiming(true);
    dynamite.MoveCursor(200, 200);
    std::vector<int> pulse;
    for (int i = 0; i < 9; ++i) {
        // Without clearing, each blended cursor would mix with the one below it and the comparison
        // with a blend on black would fail.
        Clear(surface);
        dynamite.Draw();
        pulse.push_back(dynamite.CursorPattern());
    }
    // The pulse runs up and back in eight frames. The ninth is on pattern 0 again, which is why
    // the pixel checks below expect that pattern.
    EXPECT_EQ(pulse, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
    // Centred on the pointer, 40 x 40, at alpha 220.
    EXPECT_EQ(PixelAt(surface, 180, 180), BlendedOnBlack(surface, kCursor, 0, 220));
    EXPECT_EQ(PixelAt(surface, 219, 219), BlendedOnBlack(surface, kCursor, 0, 220));
    EXPECT_EQ(PixelAt(surface, 179, 200), 0u);
    EXPECT_EQ(PixelAt(surface, 220, 200), 0u);
}
