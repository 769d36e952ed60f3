// The money of a bullet round: the coin scale, the coins that fall into it,
// the praise coins, the coins that flow to the single player's total, the
// stage results and the move paths they follow.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "ModesTestKit.hpp"
#include "modes/prizes/CoinRainClass.hpp"
#include "modes/prizes/CoinScaleClass.hpp"
#include "modes/prizes/PraiseCoinsClass.hpp"
#include "modes/career/StageResultsClass.hpp"
#include "modes/single/CoinsFlowClass.hpp"

using namespace sagerun;
using namespace sagerun::modestest;

// ---- move paths ---------------------------------------------------------------

TEST(MovePath, TheBuiltCoinPathsHaveTheirSizeAndEnd) {
    const std::filesystem::path data = std::filesystem::path(SAGERUN_GAME_DIR) / "DATA";
    std::vector<std::string> names{"CoinFlow"};
    for (int n = 1; n <= 10; ++n) names.push_back("DropCoin" + std::to_string(n));
    for (const auto& name : names) {
        const auto file = data / (name + ".mrc");
        // Checked before loading: a record is 300 points of two 4-byte numbers, 2400 bytes. A
        // failed ASSERT ends the whole test, so the files after this one are not looked at.
        ASSERT_EQ(std::filesystem::file_size(file), std::uintmax_t(TMovePath::kRecordBytes)) << name;
        TMovePath path;
        ASSERT_EQ(path.Load(file), "") << name;
        int step = 1;
        while (step <= TMovePath::kPoints && !TMovePath::IsEnd(path.Point(step))) ++step;
        // Points count from 1, so step stands at kPoints + 1 when the search runs off the end
        // without finding a marker.
        EXPECT_LE(step, TMovePath::kPoints) << name << " has no end marker";
    }
}

// ---- the coin scale -------------------------------------------------------------

class CoinScaleTest : public SurfaceTest {
   protected:
    void SetUp() override { scale.SFXPlayer = &sfx; }
    RandomSource random{5};
    RecordingSFX sfx;
    TCoinScale scale{random};
};

TEST_F(CoinScaleTest, FillsAtTheGoalRingsOnceAndKeepsCounting) {
    scale.GoalScore = 40;
    for (int i = 0; i < 39; ++i) scale.AddMoney(1);
    EXPECT_FALSE(scale.IsFull());
    // 39 of 40 are 97.5 %, cut down to 97, so 100 is not shown before the goal is met.
    EXPECT_EQ(scale.Progress(), 97);
    scale.AddMoney(1);
    EXPECT_TRUE(scale.IsFull());
    EXPECT_EQ(scale.FullEffect(), 1);
    for (int i = 0; i < 10; ++i) scale.AddMoney(2);
    EXPECT_EQ(sfx.Count(snd::ScaleFull), 1);
    // 40 + 10 * 2: money past the goal still counts, while Progress stops at 100 and the sound
    // stays at one.
    EXPECT_EQ(scale.Money(), 60);
    EXPECT_EQ(scale.Progress(), 100);
    // The count runs after the money one per frame and passes the goal.
    for (int i = 0; i < 59; ++i) scale.Draw();
    // ShownMoney is the number on display and climbs by 1 a Draw, separately from Money, which
    // holds all 60 at once. The second of the two draws below shows that it stops there.
    EXPECT_EQ(scale.ShownMoney(), 59);
    scale.Draw();
    scale.Draw();
    EXPECT_EQ(scale.ShownMoney(), 60);
}

TEST_F(CoinScaleTest, TakingMoneyOutEmptiesTheFullSignAndNeverGoesBelowZero) {
    scale.GoalScore = 10;
    scale.AddMoney(12);
    ASSERT_TRUE(scale.IsFull());
    scale.TakeMoney(3);
    EXPECT_FALSE(scale.IsFull());
    EXPECT_EQ(scale.FullEffect(), 0);
    scale.TakeMoney(100);
    EXPECT_EQ(scale.Money(), 0);
    EXPECT_EQ(scale.Progress(), 0);
    // Filling it again does not ring again before a reset.
    scale.AddMoney(10);
    EXPECT_EQ(sfx.Count(snd::ScaleFull), 1);
    scale.ResetScale();
    scale.AddMoney(10);
    EXPECT_EQ(sfx.Count(snd::ScaleFull), 2);
}

TEST_F(CoinScaleTest, MoneyNeverOverflowsAndAGoalOfZeroIsOneCoin) {
    scale.GoalScore = 0;
    scale.AddMoney(1);
    EXPECT_TRUE(scale.IsFull());
    // The scale already holds 1, so adding INT_MAX would overflow an int; the sum has to stop at
    // the largest value.
    scale.AddMoney(INT_MAX);
    scale.AddMoney(INT_MAX);
    EXPECT_EQ(scale.Money(), INT_MAX);
    // LL makes the product 64-bit; as an int it would overflow before the call. A negative amount
    // takes money out and stops at 0, like TakeMoney.
    scale.AddMoney(-5LL * INT_MAX);
    EXPECT_EQ(scale.Money(), 0);
}

TEST_F(CoinScaleTest, NeedleBagAndNumberFollowTheProgress) {
    scale.Left = 22;
    scale.Top = 214;
    scale.GoalScore = 200;
    struct Case {
        int money, sink, meterX, dollarX;
    };
    // The needle runs 72 px; the bag sinks a pixel per 4 %; the dollar sign
    // moves left as the number grows in its five places (halves to even).
    const Case cases[] = {
        {0, 0, 32, 71}, {100, 12, 68, 56}, {150, 18, 86, 56}, {250, 25, 104, 56},
        {1000, 25, 104, 49},  // 7.5 px rounds to 8
        {12345, 25, 104, 41}};
    for (const Case& c : cases) {
        scale.ResetScale();
        scale.AddMoney(c.money);
        // Lets the shown number reach the money in a single Draw; at 1 a frame, 12345 would need
        // as many draws.
        scale.Increment = 100000;
        scale.Draw();
        // 150 of 200 is 75 %: the bag sinks 75 / 4 = 18 and the needle stands at 32 + 54 = 86. At
        // 250 the progress is held at 100 %, so 25 and 104 stay for larger sums.
        EXPECT_EQ(scale.SinkOffset(), c.sink) << c.money;
        EXPECT_EQ(scale.MeterX(), c.meterX) << c.money;
        // With five figures the sign stands at 41 and each free place adds 7.5: one figure leaves
        // four places, 41 + 30 = 71, and four figures leave one, 41 + 8 = 49.
        EXPECT_EQ(scale.DollarX(), c.dollarX) << c.money;
    }
}

TEST_F(CoinScaleTest, TheBlinkOfTheFullSignEndsSteady) {
    scale.GoalScore = 1;
    scale.AddMoney(1);
    for (int i = 0; i < 52; ++i) scale.Draw();
    EXPECT_EQ(scale.FullEffect(), 1);
    scale.Draw();
    EXPECT_EQ(scale.FullEffect(), 2);
}

TEST_F(CoinScaleTest, ALandedCoinJoltsTheBagAMomentLater) {
    // Jolt starts a wait and moves nothing itself: three draws make 99 ms, still too early. The
    // jolt is 1 or 2 and lasts one frame.
    scale.Jolt();
    for (int i = 0; i < 3; ++i) {
        scale.Draw();
        EXPECT_EQ(scale.LastJolt(), 0);
    }
    scale.Draw();  // 132 ms: the jolt
    EXPECT_GE(scale.LastJolt(), 1);
    EXPECT_LE(scale.LastJolt(), 2);
    scale.Draw();
    EXPECT_EQ(scale.LastJolt(), 0);
}

// ---- the coin rain --------------------------------------------------------------

class CoinRainTest : public testing::Test {
   protected:
    void SetUp() override {
        rain.SFXPlayer = &sfx;
        rain.OnCoinArrives = [this](TCoinRain&, char c) { landed += c; };
        rain.OnFinalCoinQueue = [this](TCoinRain&) { ++finals; };
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rain.Draw();
    }
    RandomSource random{9};
    RecordingSFX sfx;
    TCoinRain rain{random};
    std::string landed;
    int finals = 0;
};

TEST_F(CoinRainTest, EveryLetterLandsInTheBagInOrder) {
    for (char c : std::string("gold")) rain.DropCoin(c);
    Run(40);
    // Small letters come out as capitals. Four coins give four coin sounds but one closing sound
    // and one OnFinalCoinQueue, sent for the shower as a whole.
    EXPECT_EQ(landed, "GOLD");
    EXPECT_EQ(sfx.Count(snd::Coin), 4);
    EXPECT_EQ(sfx.Count(snd::Casheer), 1);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(rain.ActiveCount(), 0);
}

TEST_F(CoinRainTest, ACoinFallsTwelvePixelsAFrameUntilTheBag) {
    rain.DropCoin('A');
    int frames = 0;
    while (landed.empty() && frames < 50) {
        rain.Draw();
        ++frames;
    }
    // It starts 0 to 2 frames late, at y 0..9, and lands at y 223.
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 22);
    EXPECT_EQ(finals, 0);  // one coin is no shower
}

TEST_F(CoinRainTest, FiftyCoinsAtMostAndThe51stReusesSlotOne) {
    // One more coin than there are slots: the 51st has to use slot 1 again, and the full string
    // below shows that neither it nor the coin there before gets lost.
    for (int i = 0; i < 51; ++i) rain.DropCoin('@');
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        rain.Draw();
        most = std::max(most, rain.ActiveCount());
    }
    EXPECT_LE(most, TCoinRain::kSlots);
    EXPECT_EQ(landed, std::string(51, '@'));
}

// ---- praise coins ---------------------------------------------------------------

class PraiseCoinsTest : public testing::Test {
   protected:
    void SetUp() override {
        coins.SFXPlayer = &sfx;
        // Gives the drop paths three points and an end marker each, so the landing comes at step 3
        // whichever path a coin takes.
        for (int n = 1; n <= TPraiseCoins::kPaths; ++n)
            coins.DropPath(n).Decode(MoveRecordBytes({{0, 0}, {0, 5}, {0, 10}}));
    }
    int Spawned(int frames) {
        std::set<int> seen;
        int spawns = 0;
        for (int i = 0; i < frames; ++i) {
            const int before = coins.ActiveCount();
            coins.Draw();
            // Landed coins stay active, so the number does not drop during a praise and its growth
            // is the number of new coins.
            spawns += coins.ActiveCount() - before;
        }
        return spawns;
    }
    RandomSource random{2};
    RecordingSFX sfx;
    TPraiseCoins coins{random};
};

TEST_F(PraiseCoinsTest, AShortPraiseIs25CoinsOver56FramesALongOne50Over114) {
    coins.Praise(false);
    EXPECT_EQ(Spawned(56), 25);
    EXPECT_TRUE(coins.Schedule().empty());
    // Clears the 25 coins still lying active, so that the long praise starts from none.
    coins.ResetPraise();
    coins.Praise(true);
    EXPECT_EQ(Spawned(114), 50);
}

TEST_F(PraiseCoinsTest, ACoinLandsOnItsPathsLastPointAndStays) {
    coins.RowdyAdjustX = 100;
    coins.Praise(false);
    coins.Draw();
    ASSERT_TRUE(coins.Coin(1).Active);
    // One draw launched the coin; five more are enough for three points, and Step stays at 3
    // instead of running into the end marker.
    for (int i = 0; i < 5; ++i) coins.Draw();
    EXPECT_TRUE(coins.Coin(1).Landed);
    EXPECT_EQ(coins.Coin(1).Step, 3);
    EXPECT_GE(coins.Coin(1).OffsetX, 91);
    EXPECT_LE(coins.Coin(1).OffsetX, 109);
    EXPECT_GE(sfx.Count(snd::PraiseCoin), 1);
    for (int i = 0; i < 100; ++i) coins.Draw();
    EXPECT_TRUE(coins.Coin(1).Active);
}

TEST_F(PraiseCoinsTest, APathWithoutAnEndMarkerLandsAtItsLastPoint) {
    for (int n = 1; n <= TPraiseCoins::kPaths; ++n)
        coins.DropPath(n).Decode(MoveRecordBytes({{4, 4}}, false));
    coins.Praise(false);
    // 310 frames outlast the 300 points. Step must stop at kPoints, as the record holds nothing
    // behind it.
    for (int i = 0; i < 310; ++i) coins.Draw();
    EXPECT_TRUE(coins.Coin(1).Landed);
    EXPECT_EQ(coins.Coin(1).Step, TMovePath::kPoints);
}

// ---- the coins flowing to the total -----------------------------------------------

class CoinsFlowTest : public testing::Test {
   protected:
    void SetUp() override {
        flow.SFXPlayer = &sfx;
        flow.OnOneCoinFlown = [this](TCoinsFlow&) { ++flown; };
        flow.OnOneCoinArrives = [this](TCoinsFlow&) { ++arrived; };
    }
    RandomSource random{4};
    RecordingSFX sfx;
    TCoinsFlow flow{random};
    int flown = 0, arrived = 0;
};

TEST_F(CoinsFlowTest, FiftyCoinsLeaveAndEveryOneArrives) {
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 40; ++i) points.push_back({100 + i * 10, 300 - i * 6});
    flow.FlowPath().Decode(MoveRecordBytes(points));
    flow.StartFlow();
    EXPECT_EQ(flow.CoinCount(), 50);
    // 112 frames are enough for all 50 to leave but not for the last to walk its 40 points, so
    // IsFlowing must hold until the last arrival and not the last departure.
    for (int i = 0; i < 112; ++i) flow.Draw();
    EXPECT_EQ(flown, 50);
    EXPECT_TRUE(flow.IsFlowing());
    for (int i = 0; i < 60; ++i) flow.Draw();
    EXPECT_EQ(arrived, 50);
    EXPECT_FALSE(flow.IsFlowing());
    EXPECT_EQ(sfx.Count(snd::StarArrives), 50);
}

// A path without an end marker ends after its 300th point; coins still on
// their way when their slot comes round again arrive at once: no coin, and
// so no money, is lost.
TEST_F(CoinsFlowTest, APathWithoutAnEndMarkerLosesNoCoin) {
    flow.FlowPath().Decode(MoveRecordBytes({{100, 100}}, false));
    flow.StartFlow();
    for (int i = 0; i < 500; ++i) flow.Draw();
    EXPECT_EQ(flown, 50);
    EXPECT_EQ(arrived, 50);
}

TEST_F(CoinsFlowTest, WithoutItsPathEveryCoinArrivesAsItLeaves) {
    // No path was decoded, yet each coin still has to report its arrival, or its money would be
    // lost.
    flow.StartFlow();
    for (int i = 0; i < 112; ++i) flow.Draw();
    EXPECT_EQ(arrived, 50);
}

// ---- stage results ---------------------------------------------------------------

class StageResultsTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{img::StageTimeBonus, 1, 20, 4},
                                {img::StageItemBonus, 1, 20, 4},
                                {img::StagePerfectBonus, 1, 20, 4},
                                {img::StageTotalBonus, 1, 20, 4},
                                {img::StageScoreSmall, 11, 14, 20},
                                {img::StageScoreBig, 11, 20, 28}});
        stage.DXDraw = &surface;
        stage.DXImageList = images.get();
        stage.SFXPlayer = &sfx;
        results = std::make_unique<TStageResults>(stage);
        results->OnCounting = [this](int step) { steps.push_back(step); };
        results->OnTotalShown = [this] { ++totalShown; };
        results->OnFinished = [this] { ++finished; };
    }
    int RunUntilFinished(int limit = 2000) {
        int frames = 0;
        while (!finished && frames < limit) {
            results->Draw();
            ++frames;
        }
        return frames;
    }
    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TStage stage;
    // Declared after stage, so it is destroyed first and does not outlive the stage it was built
    // on.
    std::unique_ptr<TStageResults> results;
    std::vector<int> steps;
    int totalShown = 0, finished = 0;
};

// Level 1 with two items held and one perfect round: 20 + 2 × 10 + 1 × 15.
TEST_F(StageResultsTest, TheTotalCountsIntoTheBagSixAFrame) {
    results->Start(20, 2 * 10, 1 * 15);
    RunUntilFinished();
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(totalShown, 1);
    EXPECT_EQ(results->Total.Value(), 55);
    int sum = 0;
    for (int s : steps) sum += s;
    EXPECT_EQ(sum, 55);
    // OnCounting gets the amount added in each frame, not the sum so far: nine sixes make 54 and
    // the last step is cut to 1, so a listener that adds them up gets exactly 55.
    EXPECT_EQ(steps, (std::vector<int>{6, 6, 6, 6, 6, 6, 6, 6, 6, 1}));
    EXPECT_EQ(sfx.Count(snd::Applause), 1);
    // Nothing runs twice.
    for (int i = 0; i < 100; ++i) results->Draw();
    EXPECT_EQ(finished, 1);
}

TEST_F(StageResultsTest, ZeroBonusesStillShowTheirLinesWithTheirPulse) {
    results->Start(20, 0, 0);
    int frames = 0;
    bool itemPulsed = false, perfectPulsed = false;
    while (!finished && frames < 1000) {
        results->Draw();
        // A pulse lasts some frames and is over by the end, so it is sampled after each Draw and
        // gathered with |=.
        itemPulsed |= results->ItemBonus.Pulsing();
        perfectPulsed |= results->PerfectBonus.Pulsing();
        ++frames;
    }
    EXPECT_TRUE(itemPulsed);
    EXPECT_TRUE(perfectPulsed);
    EXPECT_TRUE(results->ItemBonus.Shown());
    EXPECT_EQ(results->Total.Value(), 20);
    // A pulse starts in the frame its count ends and the next line in the
    // frame the pulse ends: 20 frames of time bonus, 20 more of its pulse,
    // 20 of each zero line's pulse, 3 of the total's count and 20 of its pulse.
    EXPECT_EQ(frames, 20 + 20 + 20 + 20 + 3 + 20);
}

TEST_F(StageResultsTest, ALinePulsesItsFiguresAndEndsInPlace) {
    TStageScore& line = results->TimeBonus;
    line.ShowLine();
    line.AddToTarget(3, true);
    std::vector<int> sizes;
    for (int i = 0; i < 25; ++i) {
        line.Draw();
        sizes.push_back(line.LastEnlargement());
    }
    EXPECT_EQ(line.Value(), 3);
    // Two swells with a peak of 5, ten frames each, then the rest at 0.
    const std::vector<int> pulse{0, 1, 3, 5, 4, 3, 2, 1, 0, 0, 0, 1, 3, 5, 4, 3, 2, 1, 0, 0, 0};
    // The time bonus counts 1 a frame: the third frame reaches 3 and starts
    // the pulse.
    EXPECT_EQ(std::vector<int>(sizes.begin() + 2, sizes.begin() + 23), pulse);
    // sizes[0] and sizes[1] belong to the count and sizes[2] to sizes[22] to the pulse, so this is
    // the first frame after it.
    EXPECT_EQ(sizes[23], 0);
    EXPECT_FALSE(line.Pulsing());
}
