#pragma once
// The stage results of a won career level: four lines (time bonus, item
// bonus, perfect bonus, total) shown one after the other, each counting up
// and pulsing before the next appears. The total counts into the coin scale
// (OnCounting) while show coins rain into the bag; its pulse ends the
// results (OnFinished), which bank the bag's money.

#include <functional>

#include "modes/career/StageScoreClass.hpp"

namespace sagerun {

struct TStage;

class TStageResults {
   public:
    explicit TStageResults(const TStage& stage);

    TStageScore TimeBonus, ItemBonus, PerfectBonus, Total;

    // A step of the total's count: the money to put into the bag.
    std::function<void(int amount)> OnCounting;
    // The total line appears: the show coins start to rain.
    std::function<void()> OnTotalShown;
    std::function<void()> OnFinished;

    // Clears the four lines and starts with the time bonus.
    void Start(int timeBonus, int itemBonus, int perfectBonus);
    // Every line hidden and cleared (level set-up).
    void Reset();
    // One frame of the four lines.
    void Draw();

   private:
    int time_ = 0, item_ = 0, perfect_ = 0;
};

}  // namespace sagerun
