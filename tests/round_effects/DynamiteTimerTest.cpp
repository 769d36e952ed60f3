// The time fuse: how long it burns, the wick length, the sparks at its end,
// the warning sign and sound, the time-up event, pausing, hiding, emptying.

#include <gtest/gtest.h>

#include "EffectsTestKit.hpp"
#include "round/DynamiteTimerClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

namespace {

// Sheet numbers in the order of the catalogue entries in SetUp, starting at 1; the two lists must
// change together.
enum { kStick = 1, kWick, kSparks, kDanger };

class DynamiteTimerTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"DynamiteTimer", 1},
                                {"DynamiteTimerWick", 250, 1, 4},
                                {"DynamiteTimerSparks", 4},
                                {"DynamiteDanger", 2}});
        fuse.DXDraw = &surface;
        fuse.DXImageList = images.get();
        fuse.SFXPlayer = &sfx;
        fuse.Left = 26;
        fuse.Top = 6;
        fuse.OnTimeUp = [this](TDynamiteTimer&) { ++timeUps; };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) fuse.Draw();
    }
    // Time has to be set before ResetFuse, which refills the remaining time from it. The log is
    // cleared last because a reset can itself log a stop of the warning sound, which would upset
    // the counts in the tests.
    void Start(int time) {
        fuse.Time = time;
        fuse.ResetFuse();
        sfx.Log.clear();
    }

    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TDynamiteTimer fuse;
    int timeUps = 0;
};

}  // namespace

// The length is 250 x remaining / time, with exact halves going to the even neighbour. With a time
// of 1000, 6 left gives 1.5 and so 2, while 10 left gives 2.5 and also 2.
TEST_F(DynamiteTimerTest, WickLengthIsTheShareOfTimeLeftRoundedHalfToEven) {
    struct Case {
        int time, remaining, pixels;
    } cases[] = {
        {300000, 300000, 250},
        {300000, 150000, 125},
        {300000, 0, 0},
        {1000, 2, 0},   // 0.5 -> 0
        {1000, 6, 2},   // 1.5 -> 2
        {1000, 10, 2},  // 2.5 -> 2
        {1000, 14, 4},  // 3.5 -> 4
        {0, 0, 0},      // a fuse of no length does not divide by zero
    };
    for (const auto& c : cases) {
        fuse.Time = c.time;
        EXPECT_EQ(fuse.WickPixelsFor(c.remaining), c.pixels) << c.time << " " << c.remaining;
    }
}

TEST_F(DynamiteTimerTest, BurnsOneFrameIntervalPerDrawnFrame) {
    Start(300000);
    Frames(1);
    EXPECT_EQ(fuse.Remaining(), 300000 - 33);
    // 299967 of 300000 is 249.97 columns, which still rounds to the full wick.
    EXPECT_EQ(fuse.WickPixels(), 250);
    // Half the time: 150 s of frames.
    Frames(150000 / 33 - 1);
    // 150000 / 33 is 4545 in whole frames, one of which was drawn above. They burn 149985 ms, so
    // 150015 are left and the wick is 125 columns long.
    EXPECT_EQ(fuse.WickPixels(), fuse.WickPixelsFor(300000 - 33 * (150000 / 33)));
    EXPECT_NEAR(fuse.WickPixels(), 125, 1);
}

// The number of frames is the time divided by 33, rounded up. 990 is exactly 30 frames, while 1000
// needs a 31st that has only 10 ms left to burn; the remaining time then stops at 0 and does not
// go negative.
TEST_F(DynamiteTimerTest, TimeUpComesOnceWhenTheLastFrameOfTimeIsBurnt) {
    struct Case {
        int time, frames;
    } cases[] = {{1000, 31}, {990, 30}, {33, 1}, {34, 2}};
    for (const auto& c : cases) {
        Start(c.time);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        timeUps = 0;
        Frames(c.frames - 1);
        EXPECT_EQ(timeUps, 0) << c.time;
        Frames(1);
        EXPECT_EQ(timeUps, 1) << c.time;
        EXPECT_EQ(fuse.Remaining(), 0);
        EXPECT_EQ(sfx.Count("stop TimeUp"), 1) << "the warning stops when the fuse burns out";
        Frames(20);
        EXPECT_EQ(timeUps, 1) << c.time;
    }
}

// The time is taken off before anything is drawn, so the frame that burns the last 33 ms already
// shows no stick.
TEST_F(DynamiteTimerTest, BurntOutFuseDrawsNothing) {
    Start(33);
    Clear(surface);
    Frames(1);
    EXPECT_EQ(DrawnAt(surface, 27, 7), Drawn{}) << "the stick is gone";
    EXPECT_EQ(fuse.WickPixels(), 0);
}

TEST_F(DynamiteTimerTest, DrawsStickWickColumnsAndSparksAtTheBurningEnd) {
    Start(300000);
    // Pausing keeps the wick at its full 250 columns while it is drawn.
    fuse.Paused = true;
    Clear(surface);
    Frames(1);
    EXPECT_EQ(DrawnAt(surface, 26, 6), (Drawn{kStick, 0}));
    // Wick column i (1..250) is pattern i - 1 at x = 26 + 43 + i - 1, y = 10.
    for (int i : {1, 2, 100, 250})
        EXPECT_EQ(DrawnAt(surface, 26 + 43 + i - 1, 6 + 4), (Drawn{kWick, i - 1})) << i;
    // The sparks follow the end of the wick, 7 pixels back from it: 26 + 43 + 250 - 7 = 312.
    EXPECT_EQ(fuse.SparksPos().x, 26 + 43 + 250 - 7);
    EXPECT_EQ(fuse.SparksPos().y, 6 + 4 - 6);
    EXPECT_EQ(DrawnAt(surface, fuse.SparksPos().x, fuse.SparksPos().y).sheet, kSparks);

    // With 100 of 250 columns left the wick ends at column 100.
    fuse.Paused = false;
    // With 250 x 33 ms each frame burns exactly one column, so 150 frames leave 100.
    fuse.Time = 250 * 33;
    fuse.ResetFuse();
    Frames(150);
    Clear(surface);
    // Paused before the extra frame, which would otherwise burn column 100 before it is checked.
    fuse.Paused = true;
    Frames(1);
    ASSERT_EQ(fuse.WickPixels(), 100);
    EXPECT_EQ(DrawnAt(surface, 26 + 43 + 99, 10), (Drawn{kWick, 99}));
    EXPECT_EQ(DrawnAt(surface, 26 + 43 + 100, 10), Drawn{});
    EXPECT_EQ(fuse.SparksPos().x, 26 + 43 + 100 - 7);
}

TEST_F(DynamiteTimerTest, SparksCycleOverTheirFourFrames) {
    Start(300000);
    std::vector<int> patterns;
    for (int i = 0; i < 6; ++i) {
        fuse.Draw();
        patterns.push_back(fuse.SparksPattern());
    }
    // The four patterns are shown in the order 0, 2, 1, 3, not by number, and then start over.
    EXPECT_EQ(patterns, (std::vector<int>{0, 2, 1, 3, 0, 2}));
}

TEST_F(DynamiteTimerTest, PausedFuseDrawsWithoutBurning) {
    Start(60000);
    fuse.Paused = true;
    Clear(surface);
    Frames(50);
    EXPECT_EQ(fuse.Remaining(), 60000);
    EXPECT_EQ(DrawnAt(surface, 26, 6), (Drawn{kStick, 0}));
}

TEST_F(DynamiteTimerTest, HiddenFuseNeitherBurnsNorDrawsAndIsSilent) {
    Start(60000);
    fuse.Visible = false;
    Clear(surface);
    Frames(10);
    EXPECT_EQ(fuse.Remaining(), 60000);
    EXPECT_EQ(DrawnAt(surface, 26, 6), Drawn{});
    // Hiding stops the warning sound, unlike pausing, which leaves it running. The check is for at
    // least one stop, so a repeated stop is accepted.
    EXPECT_GE(sfx.Count("stop TimeUp"), 1);
    EXPECT_EQ(sfx.Count("loop TimeUp"), 0);
}

TEST_F(DynamiteTimerTest, WarningSoundStartsOnceBelowTheFirstDangerTime) {
    // 30164 ms: four frames leave 30032, still above the limit of 30000, and the fifth leaves
    // 29999.
    Start(30000 + 5 * 33 - 1);
    Frames(4);
    EXPECT_EQ(fuse.DangerLevel(), 0);
    EXPECT_EQ(sfx.Count("loop TimeUp"), 0);
    Frames(1);
    EXPECT_EQ(fuse.DangerLevel(), 1);
    EXPECT_EQ(sfx.Count("loop TimeUp"), 1);
    Frames(200);
    EXPECT_EQ(sfx.Count("loop TimeUp"), 1) << "started once, then it loops by itself";
    // Paused between rounds: the warning carries on.
    fuse.Paused = true;
    Frames(10);
    EXPECT_EQ(sfx.Count("stop TimeUp"), 0);
    // A reset stops it and lets it start again.
    fuse.Paused = false;
    fuse.ResetFuse();
    // The log has not been cleared since Start, so this one stop comes from the reset and not from
    // the pause before it.
    EXPECT_EQ(sfx.Count("stop TimeUp"), 1);
    // 20000 is already below the first danger time, so the very first frame starts the loop again,
    // the second start in this log.
    fuse.Time = 20000;
    fuse.ResetFuse();
    Frames(1);
    EXPECT_EQ(sfx.Count("loop TimeUp"), 2);
}

TEST_F(DynamiteTimerTest, WarningSignBlinksSlowlyThenFast) {
    Start(40000);
    fuse.Paused = true;
    Frames(5);
    EXPECT_EQ(fuse.DangerPattern(), -1) << "no sign with plenty of time";

    auto blink = [this](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            fuse.Draw();
            // Pattern 0 is written as 1 and pattern 1 as 2; a missing sign (-1) would show up as 0
            // in the string.
            seen += char('1' + fuse.DangerPattern());
        }
        return seen;
    };
    fuse.Time = 20000;
    fuse.ResetFuse();
    // One slow cycle is 19 frames long. Two whole cycles leave the shared counter at a cycle's
    // end, so the fast run below begins with a fresh one.
    EXPECT_EQ(blink(19 * 2), std::string("1111111111122222222") + "1111111111122222222");
    EXPECT_EQ(fuse.DangerLevel(), 1);

    fuse.Time = 5000;
    fuse.ResetFuse();
    // The step counter is shared: it carries on and wraps at the new length.
    const std::string fast = blink(20);
    EXPECT_EQ(fuse.DangerLevel(), 2);
    // The fast cycle is ten frames: six with the first picture and four with the second.
    EXPECT_EQ(fast, "11111122221111112222");

    Clear(surface);
    fuse.Draw();
    EXPECT_EQ(DrawnAt(surface, 26 + 13, 6 + 9), (Drawn{kDanger, fuse.DangerPattern()}));
}

// Emptying takes 10000 ms per frame: 25000, 15000, 5000, then 0, where the last step is cut short
// and the emptying state ends. The time drops below 30000 on the first frame, yet neither sign nor
// sound appears.
TEST_F(DynamiteTimerTest, EmptyingDrainsEvenWhilePausedAndRaisesNoTimeUp) {
    Start(35000);
    fuse.Paused = true;
    fuse.StartEmptying();
    Frames(1);
    EXPECT_EQ(fuse.Remaining(), 25000);
    EXPECT_EQ(fuse.DangerPattern(), -1) << "no warning while emptying";
    EXPECT_EQ(sfx.Count("loop TimeUp"), 0);
    Frames(2);
    EXPECT_EQ(fuse.Remaining(), 5000);
    EXPECT_TRUE(fuse.Emptying());
    Frames(1);
    EXPECT_EQ(fuse.Remaining(), 0);
    EXPECT_FALSE(fuse.Emptying());
    Frames(5);
    EXPECT_EQ(timeUps, 0);
    // The length in seconds comes from the set time, 35000 ms, and does not shrink as the fuse
    // empties.
    EXPECT_EQ(fuse.FuseSeconds(), 35);
}
