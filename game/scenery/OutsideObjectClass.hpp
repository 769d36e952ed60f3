#pragma once
// A passer-by beyond the window or the fence: now and then it comes into
// view on the right and moves leftwards across the place, stepping through
// its poses, until it is gone. The place draws its covers over it while it
// crosses (Active).

#include <functional>
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"
#include "scenery/TwoWaits.hpp"

namespace sagerun {

class TOutsideObject : public TStageObject {
   public:
    explicit TOutsideObject(RandomSource& random) : random_(random) {}

    std::string ImageName = "HorseRider";
    int HorzStartPos = 123;  // x at which it comes into view
    int HorzEndPos = -40;    // gone once x is at or below this
    int VertPos = 68;
    int MoveStep = 3;  // pixels leftwards a frame
    // The waits between appearances (Interval1, Interval2).
    TTwoWaits Waits{15000, 25000};
    std::function<void(TOutsideObject&)> OnAppear;

    // Its poses, counted from 1, one step a frame.
    void SetAnimSeq(std::string steps) { anim_.Steps = std::move(steps); }
    const std::string& AnimSeq() const { return anim_.Steps; }

    // One frame: the wait, the walk, the picture (shifted by the place's
    // shake, like the covers drawn over it).
    void Draw(int qx = 0, int qy = 0);

    bool Active() const { return active_; }
    int X() const { return x_; }
    int Y() const { return y_; }

   private:
    RandomSource& random_;
    StepPlayer anim_{"1122334455667788"};
    bool active_ = false;
    int x_ = 0, y_ = 0;
};

}  // namespace sagerun
