#pragma once
// The settings of a single-player level: the coins that fill the scale, the
// fuse, the bullets and the prize items, harder level by level up to level
// 10, after which every level is as hard as the tenth.

#include <cstdint>

#include "GeneralDataClass.hpp"

namespace sagerun {

class TSingleModeLevelData {
   public:
    std::int32_t ScaleTarget = 100;
    std::int32_t DynamiteTime = 240000;  // ms; always ScaleTarget × 8500
    std::int32_t MaxBullets = 6;
    std::int32_t ItemIntervalPoints = 150;
    std::int32_t MaxItemsNum = 3;
    TItemIconKind MaxItemKind = TItemIconKind::ikDynamite;
    std::int32_t GuessNowBonus = 20;
    TWordLengthTypes WordLengthType = TWordLengthTypes::leAny;

    // Every setting from the level table (levels below 1 play as level 1).
    void SetupSingleLevel(int level);
    void ResetSingleLevel() { SetupSingleLevel(1); }
};

}  // namespace sagerun
