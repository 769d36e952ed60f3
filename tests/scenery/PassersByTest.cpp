// The passers-by, the river's glints and the straw ball on test sheets.

#include <gtest/gtest.h>

#include <filesystem>

#include "SceneryTestKit.hpp"
#include "gfx/StepString.hpp"
#include "scenery/OutsideObjectClass.hpp"
#include "scenery/RiverFlowClass.hpp"
#include "scenery/StrawballClass.hpp"

using namespace sagerun;
using namespace sagerun::scenerytest;

namespace {

class PassersBy : public SheetStage {
   protected:
    void SetUp() override { UseSheets({{"Walker", 3}, {"RiverFlow", 5}, {"Strawball", 12, 8, 8}}); }
    RandomSource random{7};
};

}  // namespace

// Appears when its wait runs out, walks left a step a frame through its
// poses, and the step that reaches its end is not drawn. A wait that runs out
// while it crosses starts nothing, though the next wait is chosen.
TEST_F(PassersBy, AFigureCrossesOnceAndIsNotRestartedOnItsWay) {
    TOutsideObject walker(random);
    walker.SetStage(stage);
    walker.ImageName = "Walker";
    walker.SetAnimSeq("123");
    walker.Waits.SetInterval1(99);  // three frames
    walker.Waits.Interval2 = 99;
    walker.HorzStartPos = 40;
    walker.HorzEndPos = 30;
    walker.VertPos = 10;
    walker.MoveStep = 2;
    int appeared = 0;
    walker.OnAppear = [&appeared](TOutsideObject&) { ++appeared; };

    struct Frame {
        bool active;
        int x;
        int drawnFrame;  // -1: nothing drawn
    };
    const Frame frames[] = {
        {false, 0, -1},  {false, 0, -1},  {true, 38, 0},
        {true, 36, 1},   {true, 34, 2},   {true, 32, 0},  // its wait ran out again here: no restart
        {false, 30, -1}, {false, 30, -1}, {true, 38, 2},  // the next appearance; the poses go on
                                                          // where they were
    };
    for (int i = 0; i < int(std::size(frames)); ++i) {
        testkit::Clear(surface);
        walker.Draw(0, 5);  // the place shakes 5 down
        const Frame& f = frames[i];
        EXPECT_EQ(walker.Active(), f.active) << i;
        if (f.active) {
            EXPECT_EQ(walker.X(), f.x) << i;
        }
        if (f.drawnFrame >= 0) {
            EXPECT_EQ(At(f.x + 1, 10 + 5 + 1), (Drawn{1, f.drawnFrame})) << i;
        } else {
            EXPECT_EQ(At(31, 16), Drawn{}) << i;
        }
    }
    EXPECT_EQ(appeared, 2);
}

TEST_F(PassersBy, EachGlintLoopsItsOwnSequenceAtItsPlace) {
    TRiverFlow river(random);
    river.SetStage(stage);
    std::array<int, TRiverFlow::kGlints> start{};
    bool outOfStep = false;
    for (int i = 0; i < TRiverFlow::kGlints; ++i) {
        start[i] = river.Glints()[i].Seq.Pos;
        outOfStep |= start[i] != start[0];
    }
    EXPECT_TRUE(outOfStep);
    for (int frame = 1; frame <= 100; ++frame) {
        river.Draw();
        for (int i = 0; i < TRiverFlow::kGlints; ++i) {
            const TRiverFlow::Glint& g = river.Glints()[i];
            const int length = int(g.Seq.Steps.size());
            const int pos = (start[i] + frame - 1) % length + 1;
            ASSERT_EQ(At(g.X + 1, g.Y + 1), (Drawn{2, FrameFromOne(g.Seq.Steps[pos - 1])}))
                << "glint " << i + 1 << " frame " << frame;
        }
    }
}

namespace {

class Strawball : public PassersBy {
   protected:
    // A path along y 150 (a step to the right each point) that starts high
    // up, out of sight.
    void WritePath(int points) {
        std::vector<std::pair<std::int32_t, std::int32_t>> p{{5, 60}};
        for (int i = 1; i < points; ++i) p.emplace_back(100 + i, 150);
        WriteFile(dir / "StrawBall1.mrc", PathBytes(p));
    }
    std::filesystem::path dir = TestFolder();
};

}  // namespace

// Rolling it moves a point and turns a frame each frame; resting it keeps
// both; high points are never drawn; the run ends at the path's end.
TEST_F(Strawball, RollsInFitsAndStartsAndIsOnlySeenLowDown) {
    WritePath(120);
    TStrawball ball(random);
    ball.SetStage(stage);
    ball.Path = dir;
    ASSERT_EQ(ball.LoadPath(), "");
    ball.Waits.SetInterval1(1000000);
    ball.StartRun();
    testkit::Clear(surface);
    ball.Draw();
    EXPECT_EQ(ball.Step(), 1);
    EXPECT_EQ(At(6, 61), Drawn{});  // y 60: out of sight
    int lastStep = 1, restingFrames = 0, frames = 1;
    while (ball.Active() && frames < 2000) {
        testkit::Clear(surface);
        ball.Draw();
        ++frames;
        if (!ball.Active()) break;
        const int step = ball.Step();
        if (ball.Rolling()) {
            ASSERT_EQ(step, lastStep + 1);
            ASSERT_EQ(ball.Frame(),
                      FrameFromOne("111222333444555666777888999AAABBBCCC"[(step - 1) % 36]));
        } else {
            ASSERT_EQ(step, lastStep);
            ++restingFrames;
        }
        ASSERT_EQ(At(100 + step - 1 + 1, 151), (Drawn{3, ball.Frame()})) << step;
        lastStep = step;
    }
    EXPECT_FALSE(ball.Active());
    EXPECT_EQ(lastStep, 120);  // the 121st point is the end marker
    // The first phase (2 s of rolling) ends within the run: it rested.
    EXPECT_GT(restingFrames, 0);
}

TEST_F(Strawball, WithoutItsPathTheBallNeverShows) {
    TStrawball ball(random);
    ball.SetStage(stage);
    ball.Path = dir;  // nothing there
    EXPECT_NE(ball.LoadPath(), "");
    ball.Waits.SetInterval1(33);
    ball.Waits.Interval2 = 33;
    for (int i = 0; i < 300; ++i) {
        testkit::Clear(surface);
        ball.Draw();
        for (int x = 0; x < 640; x += 8)
            for (int y = 0; y < 480; y += 8) ASSERT_EQ(At(x, y), Drawn{}) << i;
    }
}
