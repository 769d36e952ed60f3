#pragma once
// The journey on the career's map: a red trail along a hundred fixed points
// and a little walking figure at its end. The trail grows point by point
// towards the target of the level the player stands before.

#include <SDL.h>

#include <cstddef>
#include <string>

#include "gfx/StageObject.hpp"

namespace sagerun {

class TMapProgress : public TStageObject {
   public:
    static constexpr int kPoints = 100;

    std::string IconImg;
    int DXTimerInterval = 33;
    int UpdateInterval = 99;  // ms between two steps of the trail

    void Draw();
    // The target: the trail's length before `level` (above 30: the whole).
    void SetTargetLevel(int level);
    void JumpToTarget() { drawn_ = target_; }
    void ResetTrail();

    int DrawnCount() const { return drawn_; }
    int TargetCount() const { return target_; }
    // Where the figure stands (its picture's left top).
    SDL_Point IconAt() const;

    static int TargetOfLevel(int level);

   private:
    int drawn_ = 1, target_ = 1, elapsed_ = 0;
    std::size_t iconStep_ = 0;
};

}  // namespace sagerun
