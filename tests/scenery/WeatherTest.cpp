// Falling leaves and the rain on test sheets.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "SceneryTestKit.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "scenery/FallingLeavesClass.hpp"
#include "scenery/RainClass.hpp"

using namespace sagerun;
using namespace sagerun::scenerytest;

namespace {

class Leaves : public SheetStage {
   protected:
    void SetUp() override {
        UseSheets({{"FallingLeafGreen", 8}, {"FallingLeafYellow", 8}, {"Rain", 1, 8, 12}});
        leaves.SetStage(stage);
        leaves.Path = dir;
        leaves.MoveRecName = "Leaf";
        leaves.Pauses.Interval2 = 1000000;
    }
    // All five paths alike: `points` points down the column x, then the end.
    void WritePaths(int points, int x = 50) {
        std::vector<std::pair<std::int32_t, std::int32_t>> p;
        for (int i = 0; i < points && i < 300; ++i) p.emplace_back(x, i);
        for (int n = 1; n <= 5; ++n)
            WriteFile(dir / ("Leaf" + std::to_string(n) + ".mrc"), PathBytes(p));
    }

    std::filesystem::path dir = TestFolder();
    RandomSource random{3};
    TFallingLeaves leaves{random};
};

}  // namespace

TEST_F(Leaves, AGustLetsEightLeavesGoOverItsThirtySevenFrames) {
    WritePaths(300);
    ASSERT_EQ(leaves.LoadPaths(), "");
    leaves.Pauses.SetInterval1(33);  // the gust comes with the first frame
    for (int frame = 1; frame <= 37; ++frame) {
        leaves.Draw();
        EXPECT_EQ(leaves.Pending().size(), std::size_t(37 - frame)) << frame;
    }
    EXPECT_EQ(leaves.ActiveCount(), 8);
    leaves.Draw();
    EXPECT_EQ(leaves.ActiveCount(), 8);
}

TEST_F(Leaves, ANewGustReplacesWhatWasLeftOfTheLastOne) {
    WritePaths(300);
    leaves.LoadPaths();
    leaves.Pauses.SetInterval1(33);
    for (int i = 0; i < 10; ++i) leaves.Draw();  // steps 1, 5 and 10 of the first gust
    EXPECT_EQ(leaves.ActiveCount(), 3);
    leaves.StartGust();
    for (int i = 0; i < 37; ++i) leaves.Draw();
    EXPECT_EQ(leaves.ActiveCount(), 3 + 8);
    EXPECT_TRUE(leaves.Pending().empty());
}

// The 21st leaf takes the first slot, even from a leaf still falling there.
TEST_F(Leaves, TheTwentyFirstLeafTakesTheFirstSlotAndStartsOver) {
    WritePaths(300);
    leaves.LoadPaths();
    leaves.TriggerSequence = std::string(21, '1');
    leaves.Pauses.SetInterval1(33);
    for (int i = 0; i < 20; ++i) leaves.Draw();
    EXPECT_EQ(leaves.ActiveCount(), 20);
    EXPECT_EQ(leaves.Leaves()[0].Step, 20);
    leaves.Draw();
    EXPECT_EQ(leaves.ActiveCount(), 20);
    EXPECT_EQ(leaves.Leaves()[0].Step, 1);
    EXPECT_EQ(leaves.Leaves()[1].Step, 20);
}

// A leaf ends after its 300th point or at its first end marker, which is
// still drawn (off the surface).
TEST_F(Leaves, ALeafEndsAtItsLastPointOrItsEndMarker) {
    for (const int points : {300, 7}) {
        WritePaths(points);
        leaves.LoadPaths();
        leaves.TriggerSequence = "1";
        leaves.StartGust();
        int draws = 0;
        do {
            leaves.Draw();
            ++draws;
        } while (leaves.ActiveCount() > 0 && draws < 400);
        EXPECT_EQ(draws, points == 300 ? 300 : points + 1) << points;
    }
}

TEST_F(Leaves, LeavesSpinAsTheyFallAlongTheirPath) {
    WritePaths(300, 60);
    leaves.LoadPaths();
    leaves.TriggerSequence = "1";
    leaves.StartGust();
    const char* spin = "0011223344556677";
    for (int step = 1; step <= 40; ++step) {
        testkit::Clear(surface);
        leaves.Draw();
        const int colourSheet = leaves.Leaves()[0].Colour;  // 1 green, 2 yellow
        ASSERT_EQ(At(61, step - 1 + 1), (Drawn{colourSheet, spin[(step - 1) % 16] - '0'})) << step;
    }
}

TEST_F(Leaves, WithoutTheirPathsNoLeafIsEverSeen) {
    WritePaths(300);
    std::filesystem::remove(dir / "Leaf2.mrc");
    WriteFile(dir / "Leaf4.mrc", "short");
    const std::string problem = leaves.LoadPaths();
    EXPECT_NE(problem.find("Leaf2.mrc"), std::string::npos) << problem;
    EXPECT_TRUE(leaves.PathAt(1).Loaded());
    EXPECT_FALSE(leaves.PathAt(2).Loaded());
    EXPECT_FALSE(leaves.PathAt(4).Loaded());
    // Leaves given a missing path end at once; the others fall.
    leaves.TriggerSequence = std::string(20, '1');
    leaves.StartGust();
    std::set<int> fell;
    for (int i = 0; i < 20; ++i) {
        leaves.Draw();
        for (const auto& leaf : leaves.Leaves())
            if (leaf.Active) fell.insert(leaf.PathNo);
    }
    EXPECT_EQ(fell.count(2), 0u);
    EXPECT_EQ(fell.count(4), 0u);
    EXPECT_GT(fell.size(), 0u);
}

namespace {

class Rain : public Leaves {
   protected:
    TRain rain{random};
};

}  // namespace

// 15 down and 3 left a frame, then 10 and 2: the drop is drawn in 17
// frames, blended, the last time on its target.
TEST_F(Rain, ADropFallsInSeventeenFramesAndIsBlendedIn) {
    rain.SetStage(stage);
    rain.Draw();  // the pattern lets the first drop go at once
    ASSERT_TRUE(rain.Drops()[0].Active);
    const int targetX = rain.Drops()[0].TargetX, targetY = rain.Drops()[0].TargetY;
    EXPECT_EQ(int(rain.Drops()[0].X), targetX + 50 - 3);
    EXPECT_EQ(int(rain.Drops()[0].Y), targetY - 250 + 15);
    int frames = 1;
    while (rain.Drops()[0].Active && frames < 40) {
        testkit::Clear(surface);
        rain.Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    if (targetX >= 0 && targetY >= 0 && targetY < 470) {
        EXPECT_EQ(testkit::PixelAt(surface, targetX + 1, targetY + 1),
                  testkit::BlendedOnBlack(surface, 3, 0, TRain::kAlpha));
    }
    for (int i = 0; i < 500; ++i) {
        rain.Draw();
        ASSERT_LE(rain.ActiveCount(), TRain::kSlots);
    }
}

TEST_F(Rain, LightningComesAfterOneOfItsThreeWaitsEachTime) {
    int flashes = 0, frame = 0, lastFlash = 0;
    rain.OnLightning = [&](TRain&) { ++flashes; };
    for (int n = 0; n < 4; ++n) {
        const int wait = rain.LightningWait();
        EXPECT_TRUE(wait == 22000 || wait == 37000 || wait == 58000) << wait;
        const int before = flashes;
        while (flashes == before) {
            rain.Draw();
            ++frame;
        }
        EXPECT_EQ(frame - lastFlash, (wait + 32) / 33) << n;
        lastFlash = frame;
    }
}
