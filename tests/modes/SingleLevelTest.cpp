// The single player's level table.

#include <gtest/gtest.h>

#include "modes/single/SingleModeLevelDataClass.hpp"

using namespace sagerun;

// One data object goes through the rows in order, so each SetupSingleLevel call must replace
// whatever the previous level left behind. Levels 11 and 250 expect the values of level 10, and
// level 0 expects those of level 1: a level outside the table takes the nearest end.
TEST(SingleLevels, EachLevelHasItsGoalFuseBulletsAndItems) {
    struct Row {
        int level, target, bullets, interval, items;
        TItemIconKind kind;
    };
    constexpr auto S = TItemIconKind::ikShotGun, D = TItemIconKind::ikDynamite;
    const Row rows[] = {
        {1, 75, 6, 45, 3, S},   {2, 100, 6, 55, 3, D},  {3, 150, 6, 60, 3, D},
        {4, 200, 6, 70, 2, D},  {5, 250, 5, 85, 2, D},  {6, 300, 5, 95, 2, D},
        {7, 350, 5, 110, 1, D}, {8, 400, 4, 120, 1, D}, {9, 400, 4, 130, 1, D},
        {10, 400, 4, 140, 1, D}, {11, 400, 4, 140, 1, D}, {250, 400, 4, 140, 1, D},
        {0, 75, 6, 45, 3, S},
    };
    TSingleModeLevelData data;
    for (const Row& r : rows) {
        data.SetupSingleLevel(r.level);
        EXPECT_EQ(data.ScaleTarget, r.target) << r.level;
        // The fuse is derived from the target: 75 * 8500 = 637500 at level 1, 400 * 8500 = 3400000
        // from level 8 on.
        EXPECT_EQ(data.DynamiteTime, r.target * 8500) << r.level;
        EXPECT_EQ(data.MaxBullets, r.bullets) << r.level;
        EXPECT_EQ(data.ItemIntervalPoints, r.interval) << r.level;
        EXPECT_EQ(data.MaxItemsNum, r.items) << r.level;
        EXPECT_EQ(data.MaxItemKind, r.kind) << r.level;
        EXPECT_EQ(data.GuessNowBonus, 20) << r.level;
    }
    data.ResetSingleLevel();
    EXPECT_EQ(data.DynamiteTime, 637500);  // level 1: 637.5 s
}
