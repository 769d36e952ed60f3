// The career's numbers without the game: the level table, the narration
// pages, the rank, the calendar and the map's trail.

#include <gtest/gtest.h>

#include <limits>

#include "modes/career/CareerLevelDataClass.hpp"
#include "modes/career/CareerParamsClass.hpp"
#include "modes/career/MapProgressClass.hpp"
#include "modes/career/WestDateClass.hpp"

using namespace sagerun;

// Checks the career's value classes on their own, mostly by running tables of inputs and expected
// results through them. The level data is loaded row by row with SetupLevel and then queried,
// while the rank and the icon suffix-like helpers need no loaded state. The date and the trail are
// stateful: a test sets them up, advances them and reads the outcome, so the order of calls
// matters there. Many expected values sit on a boundary, since clamping and rollover are what
// these classes have to keep.
TEST(CareerLevels, EveryLevelLoadsItsRowAndTheSharedValues) {
    struct Row {
        int level;
        TBackgroundKind place;
        TSubMode kind;
        int target, interval;
        TItemIconKind maxKind;
        // A story of 0 means the level has no story page; the one number gives the expected value
        // of both StoryTime and StoryPage.
        int story, rewards;
    };
    using B = TBackgroundKind;
    using K = TSubMode;
    using I = TItemIconKind;
    const Row rows[] = {
        {1, B::bgVillage, K::smNormal, 40, 20, I::ikNone, 0, 225},
        {4, B::bgVillage, K::smNormal, 55, 20, I::ikDynamite, 0, 225},
        {6, B::bgOrdinaryBar, K::smNormal, 60, 40, I::ikShotGun, 3, 225},
        {10, B::bgOrdinaryBar, K::smChallenger, 100, 40, I::ikShotGun, 0, 225},
        {11, B::bgMine, K::smNormal, 80, 50, I::ikDynamite, 4, 225},
        {15, B::bgMine, K::smLastBullet, 150, 50, I::ikDynamite, 0, 275},
        {20, B::bgIndianPlace, K::smChallenger, 200, 60, I::ikDynamite, 0, 300},
        {26, B::bgLostTown, K::smNormal, 120, 80, I::ikDynamite, 7, 225},
        {30, B::bgLostTown, K::smChallenger, 300, 80, I::ikDynamite, 0, 375},
    };
    // One object serves all rows, so a value left over from the previous level shows up: level 10
    // must clear the story page 3 that level 6 set.
    TCareerLevelData data;
    for (const Row& r : rows) {
        data.SetupLevel(r.level);
        SCOPED_TRACE(r.level);
        EXPECT_EQ(data.CurrentLevel(), r.level);
        EXPECT_EQ(data.BackgroundKind, r.place);
        EXPECT_EQ(data.SubMode, r.kind);
        EXPECT_EQ(data.ScaleTarget, r.target);
        // The time is derived from the target: level 1 has 40 * 10000 = 400000.
        EXPECT_EQ(data.NormalTime, r.target * 10000);
        EXPECT_EQ(data.ItemIntervalPoints, r.interval);
        EXPECT_EQ(data.MaxItemKind, r.maxKind);
        EXPECT_EQ(data.StoryTime, r.story != 0);
        EXPECT_EQ(data.StoryPage, r.story);
        EXPECT_EQ(data.ChallengeRewards, r.rewards);
        EXPECT_EQ(data.GuessNowAvailable, r.level >= 7);
    }
    // Outside the table nothing changes.
    data.SetupLevel(31);
    EXPECT_EQ(data.CurrentLevel(), 30);
    // Level 0 is refused like 31, so the target is still the 300 of level 30, the last row loaded.
    data.SetupLevel(0);
    EXPECT_EQ(data.ScaleTarget, 300);
    // Six places of five levels; four duels and one last-bullet stage.
    int duels = 0, lastBullets = 0;
    for (const TCareerLevelRow& row : kCareerLevelTable) {
        // Each comparison adds 1 when it is true, which makes the sums counts of the whole table.
        duels += row.Kind == K::smChallenger;
        lastBullets += row.Kind == K::smLastBullet;
    }
    EXPECT_EQ(duels, 4);
    EXPECT_EQ(lastBullets, 1);
}

TEST(CareerLevels, NarrationPagesRunThroughTheSixtyFivePages) {
    struct Case {
        int level, kind;
        TNarrationKind when;
        int page;
    };
    const auto B = TNarrationKind::nrLevelBeginning, E = TNarrationKind::nrLevelEnding;
    // Ordinary levels take two pages and levels 10, 15, 20, 25 and 30 take three. Level 26 thus
    // has 25 * 2 + 4 = 54 pages before it and ends on 56. The last three rows ask for kinds their
    // level does not have and get page 1 or 3.
    const Case cases[] = {
        {1, 0, B, 1},   {1, 0, E, 2},   {9, 0, B, 17},  {9, 0, E, 18},  {11, 0, B, 22},
        {11, 0, E, 23}, {29, 0, B, 61}, {29, 0, E, 62}, {26, 0, E, 56}, {10, 1, B, 19},
        {10, 1, E, 21}, {15, 1, B, 30}, {30, 1, E, 65}, {10, 2, B, 20}, {30, 2, E, 64},
        {12, 2, B, 1},  {12, 1, E, 3},  {5, 7, B, 1},
    };
    TCareerLevelData data;
    for (const Case& c : cases) {
        data.SetupLevel(c.level);
        EXPECT_EQ(data.NarrationPage(c.kind, c.when), c.page)
            << "level " << c.level << " kind " << c.kind;
    }
}

TEST(CareerLevels, TheRankFollowsTheMoney) {
    // A rank's lower bound is exclusive: 7001 earns rank 1, but exactly 7000 is still rank 2. Zero
    // and negative money fall to rank 5.
    const std::pair<std::int64_t, int> cases[] = {{7001, 1},
                                                  {7000, 2},
                                                  {6501, 2},
                                                  {6500, 3},
                                                  {6001, 3},
                                                  {6000, 4},
                                                  {5501, 4},
                                                  {5500, 5},
                                                  {0, 5},
                                                  {-5, 5},
                                                  {std::numeric_limits<std::int32_t>::max(), 1}};
    for (auto [money, rank] : cases) EXPECT_EQ(TCareerLevelData::MoneyRank(money), rank) << money;
}

TEST(CareerParams, RestartsNeverGoBelowZeroNorTheVictoryPageAboveFive) {
    TCareerParams params;
    params.SetRestartsLeft(-3);
    EXPECT_EQ(params.RestartsLeft(), 0);
    params.SetVictoryPage(9);
    EXPECT_EQ(params.VictoryPage(), 5);
    // Both values sit at their limits here, 0 and 5, so the reset must overwrite them to give 10
    // and 1.
    params.ResetCareer();
    EXPECT_EQ(params.RestartsLeft(), 10);
    EXPECT_EQ(params.VictoryPage(), 1);
}

TEST(WestDate, TheCalendarTurnsWithoutLeapYears) {
    struct Case {
        int day, month, year, days;
        int toDay, toMonth, toYear;
        const char* text;
    };
    // 1860 divides by four, yet 28 February is followed by 1 March. In the 46-day case, 31 days
    // lead from 1 January to 1 February and the other 15 to the 16th. The 12th keeps "th" although
    // it ends in 2.
    const Case cases[] = {
        {28, 2, 1860, 1, 1, 3, 1860, "March 1st, 1860"},
        {31, 12, 1859, 1, 1, 1, 1860, "January 1st, 1860"},
        {20, 1, 1859, 2, 22, 1, 1859, "January 22nd, 1859"},
        {1, 3, 1859, 2, 3, 3, 1859, "March 3rd, 1859"},
        {11, 4, 1859, 1, 12, 4, 1859, "April 12th, 1859"},
        {30, 4, 1859, 1, 1, 5, 1859, "May 1st, 1859"},
        {1, 1, 1859, 46, 16, 2, 1859, "February 16th, 1859"},
        // The year never passes its largest value.
        {31, 12, std::numeric_limits<std::int32_t>::max(), 1, 1, 1,
         std::numeric_limits<std::int32_t>::max(), "January 1st, 2147483647"},
    };
    for (const Case& c : cases) {
        TWestDate date;
        date.CurrentDay = c.day;
        date.CurrentMonth = c.month;
        date.CurrentYear = c.year;
        date.AdvanceDays(c.days);
        EXPECT_EQ(date.CurrentDay, c.toDay);
        EXPECT_EQ(date.CurrentMonth, c.toMonth);
        EXPECT_EQ(date.CurrentYear, c.toYear);
        EXPECT_EQ(date.Text(), c.text);
    }
    EXPECT_EQ(TWestDate::OrdinalSuffix(21), "st");
    EXPECT_EQ(TWestDate::OrdinalSuffix(0), "");
}

TEST(MapProgress, TheTrailWalksOnePointPerIntervalToItsTarget) {
    TMapProgress trail;
    // At 264 a new point takes eight Draw calls, which is 33 per call; the seven calls below must
    // therefore change nothing.
    trail.UpdateInterval = 264;
    EXPECT_EQ(trail.IconAt().x, 133);
    EXPECT_EQ(trail.IconAt().y, 159);
    trail.SetTargetLevel(9);
    trail.JumpToTarget();
    EXPECT_EQ(trail.DrawnCount(), 36);
    // Setting a target does not move the trail by itself; only Draw or JumpToTarget does.
    trail.SetTargetLevel(10);
    for (int frame = 0; frame < 7; ++frame) trail.Draw();
    EXPECT_EQ(trail.DrawnCount(), 36);
    trail.Draw();
    EXPECT_EQ(trail.DrawnCount(), 37);
    // 200 calls would be enough for 25 points, but the trail stops at 41, the target of level 10.
    for (int frame = 0; frame < 200; ++frame) trail.Draw();
    EXPECT_EQ(trail.DrawnCount(), 41);
    trail.SetTargetLevel(26);
    trail.JumpToTarget();
    EXPECT_EQ(trail.IconAt().x, 486);
    EXPECT_EQ(trail.IconAt().y, 149);
    // Levels outside the career are clamped to the ends of the trail, points 100 and 1.
    EXPECT_EQ(TMapProgress::TargetOfLevel(45), 100);
    EXPECT_EQ(TMapProgress::TargetOfLevel(-3), 1);
    trail.ResetTrail();
    EXPECT_EQ(trail.DrawnCount(), 1);
}
