/*
 * Turns a level number into that level's settings by copying one row of a fixed table into the
 * public fields and deriving the fuse time from the scale target.
 */
#include "modes/single/SingleModeLevelDataClass.hpp"

#include <algorithm>
#include <iterator>

namespace sagerun {

namespace {

// Rows are filled by position, so the field order has to match the table: {75, 6, 45, 3, kShotGun}
// is target 75, 6 bullets, interval 45 and 3 items.
struct LevelRow {
    std::int32_t scaleTarget, maxBullets, itemInterval, maxItems;
    TItemIconKind maxKind;
};

constexpr TItemIconKind kShotGun = TItemIconKind::ikShotGun;
constexpr TItemIconKind kDynamite = TItemIconKind::ikDynamite;

// Levels 1 to 10; every later level plays as the tenth.
const LevelRow kLevels[] = {
    {75, 6, 45, 3, kShotGun},   {100, 6, 55, 3, kDynamite}, {150, 6, 60, 3, kDynamite},
    {200, 6, 70, 2, kDynamite}, {250, 5, 85, 2, kDynamite}, {300, 5, 95, 2, kDynamite},
    {350, 5, 110, 1, kDynamite}, {400, 4, 120, 1, kDynamite}, {400, 4, 130, 1, kDynamite},
    {400, 4, 140, 1, kDynamite},
};

}  // namespace

void TSingleModeLevelData::SetupSingleLevel(int level) {
    const int last = int(std::size(kLevels));
    // Clamping keeps the index inside the table: level 0 reads the first row, level 25 the tenth.
    const LevelRow& row = kLevels[std::clamp(level, 1, last) - 1];
    ScaleTarget = row.scaleTarget;
    // Target 75 gives 637500 ms, target 400 gives 3400000.
    DynamiteTime = row.scaleTarget * 8500;
    MaxBullets = row.maxBullets;
    ItemIntervalPoints = row.itemInterval;
    MaxItemsNum = row.maxItems;
    MaxItemKind = row.maxKind;
    GuessNowBonus = 20;
    WordLengthType = TWordLengthTypes::leAny;
}

}  // namespace sagerun
