#pragma once
// The stars of a full board flying off to the level display, spinning; each
// one that arrives is reported (the level number shakes).

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TLastBulletStars : public TStageObject {
   public:
    static constexpr int kStars = 16;
    struct TStar {
        int X = 0, Y = 0;
        bool Active = false;
        int Spin = 0;  // step of "123"
    };

    explicit TLastBulletStars(RandomSource& random) : random_(random) {}

    std::string StarImg = img::LastBulletProgressStar;
    std::string StarArriveSound = snd::StarArrives;
    // The board's first slot and pitch: the stars start from there.
    int Left = 0, Top = 0, StarsGap = 26;
    int MoveStep = 15;   // pixels right per frame
    int TargetX = 580;   // where they arrive
    bool Visible = true;

    std::function<void(TLastBulletStars&)> OnOneStarArrives;

    // Stars 1..count leave their slots, a little scattered.
    void LaunchStars(int count);
    void ClearStars();
    void Draw();

    const TStar& Star(int n) const { return stars_[n - 1]; }  // 1..16
    int ActiveCount() const;

   private:
    RandomSource& random_;
    TStar stars_[kStars];
};

}  // namespace sagerun
