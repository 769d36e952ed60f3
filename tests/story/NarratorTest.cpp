// The narrator on test sheets: its slide in and out from either side, its
// timers and events, and the uncle's face.

#include <gtest/gtest.h>

#include "StoryTestKit.hpp"
#include "story/NarratorClass.hpp"

using namespace sagerun;
using namespace sagerun::storytest;
using testkit::Drawn;

namespace {

class Narrator : public NarrationSheets {
   protected:
    Narrator() {
        n.SetStage(stage);
        n.OnStartShowing = [this](TNarrator&) { events += "show "; };
        n.OnStartHiding = [this](TNarrator&) { events += "hide "; };
        n.OnFinishedHiding = [this](TNarrator&) { events += "gone "; };
        n.OnShowingTriggerReached = [this](TNarrator&) { events += "trigger "; };
    }
    // Frames until the phase is reached (-1 when not within `limit`).
    int FramesUntil(int phase, int limit = 2000) {
        for (int f = 1; f <= limit; ++f) {
            n.Draw();
            if (n.Phase() == phase) return f;
        }
        return -1;
    }
    TNarrator n;
    std::string events;
};

}  // namespace

TEST_F(Narrator, SlidesInAndOutFromEitherSide) {
    const struct {
        TNarratorMoveOrientation move;
        int start, end;
        int framesIn, framesOut;
    } cases[] = {
        // 640 -> 460 by 13: 14 frames (the last step short); back by 23: 8 frames.
        {TNarratorMoveOrientation::nmLeft, 640, 460, 14, 8},
        // -170 -> 14 by 13: 15 frames; back by 23: 8 frames.
        {TNarratorMoveOrientation::nmRight, -170, 14, 15, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        n.Reset();
        events.clear();
        n.MoveOrientation = c.move;
        n.LeftStart = c.start;
        n.LeftEnd = c.end;
        n.Top = 100;
        n.Show();
        EXPECT_EQ(n.X(), c.start);
        EXPECT_EQ(FramesUntil(2), c.framesIn);
        EXPECT_EQ(n.X(), c.end);
        EXPECT_TRUE(n.IsShowing());
        testkit::Clear(surface);
        n.Draw();
        EXPECT_EQ(At(c.end + 5, 105), (Drawn{1, 0})) << "the uncle's frame, where it stopped";
        n.Hide();
        EXPECT_EQ(FramesUntil(0), c.framesOut);
        EXPECT_EQ(n.X(), c.start);
        EXPECT_EQ(events, "show hide gone ");
        testkit::Clear(surface);
        n.Draw();
        EXPECT_EQ(At(c.end + 5, 105), Drawn{}) << "a hidden narrator draws nothing";
    }
}

TEST_F(Narrator, ShowingTimeTriggerAndMayHideCountOnlyWhileShown) {
    n.ShowingInterval = 6000;
    n.ShowingTriggerInterval = 4000;
    n.MayHideInterval = 500;
    n.Show();
    ASSERT_EQ(FramesUntil(2), 14);
    int frame = 0;
    int mayHideAt = 0, triggerAt = 0;
    while (n.Phase() == 2 && frame < 1000) {
        n.Draw();
        ++frame;
        if (!mayHideAt && n.MayHide()) mayHideAt = frame;
        if (!triggerAt && events.find("trigger") != std::string::npos) triggerAt = frame;
    }
    EXPECT_EQ(mayHideAt, 16);   // 16 x 33 = 528 ms
    EXPECT_EQ(triggerAt, 122);  // 122 x 33 = 4026 ms
    EXPECT_EQ(frame, 182);      // 182 x 33 = 6006 ms: it hides by itself
    EXPECT_EQ(events, "show trigger hide ");
    // Show again only once it is sliding out; the timers start over.
    n.Show();
    EXPECT_EQ(n.Phase(), 1);
    EXPECT_FALSE(n.MayHide());
    n.Show();
    EXPECT_EQ(events, "show trigger hide show ");
}

TEST_F(Narrator, AnEmptyPagesZeroIntervalHidesAtOnce) {
    n.ShowingInterval = 0;
    n.Show();
    ASSERT_EQ(FramesUntil(2), 14);
    n.Draw();
    EXPECT_EQ(n.Phase(), 3);
    EXPECT_EQ(events, "show hide ");
}

TEST_F(Narrator, TheUnclesMouthTalksFourSecondsAndHisEyesBlinkEvery49Frames) {
    n.AnimateEyesMouth = true;
    n.ShowingInterval = 20000;
    n.Top = 100;
    n.Show();
    std::string eyes, mouth;
    for (int f = 0; f < 200; ++f) {
        n.Draw();
        eyes += char('0' + n.EyesFrame());
        mouth += char('0' + n.MouthFrame());
    }
    const std::string blink = std::string(43, '0') + "121100";
    EXPECT_EQ(eyes.substr(0, 98), blink + blink);
    // 121 frames of talk (121 x 33 = 3993 ms), then the mouth rests.
    std::string talk;
    for (int k = 0; k < 121; ++k) talk += char(TNarrator::kMouthSteps[k % 65] - 1);
    EXPECT_EQ(mouth.substr(0, 121), talk);
    EXPECT_EQ(mouth.substr(121), std::string(79, '0'));
    EXPECT_FALSE(n.MouthRunning());
    // Drawn over the bust at their places.
    EXPECT_EQ(At(n.X() + 53, 100 + 38), (Drawn{2, n.EyesFrame()}));
    EXPECT_EQ(At(n.X() + 47, 100 + 47), (Drawn{3, 0}));
}

TEST_F(Narrator, ResetHidesAtOnceWithoutAWord) {
    n.Show();
    n.Draw();
    n.Reset();
    EXPECT_EQ(n.Phase(), 0);
    EXPECT_FALSE(n.IsShowing());
    n.Hide();
    EXPECT_EQ(events, "show ");
}
