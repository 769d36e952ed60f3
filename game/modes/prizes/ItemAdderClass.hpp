#pragma once
// The points of broken bottles gathered towards the next prize item: every
// ScoreInterval points a kind is drawn (never stronger than MaxKind) and
// OnTimeForItem asks the game to hide a prize star of that kind.

#include <functional>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"

namespace sagerun {

class TItemAdder {
   public:
    explicit TItemAdder(RandomSource& random) : random_(random) {}

    int ScoreInterval = 50;  // read as at least 1
    int MaxItems = 2;
    TItemIconKind MaxKind = TItemIconKind::ikDynamite;
    bool Enabled = true;
    std::function<void(TItemAdder&, TItemIconKind /*ANewItemKind*/)> OnTimeForItem;

    // Points above the interval are not carried over.
    void AddPoints(int points);
    void ResetPoints() { points_ = 0; }
    int Points() const { return points_; }
    void SetPoints(int points) { points_ = points; }

   private:
    RandomSource& random_;
    int points_ = 0;
};

}  // namespace sagerun
