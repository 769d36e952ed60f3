#pragma once
// The lady who walks in from the left after a round won without a miss,
// stops, throws a rose and walks out again; the rose flies in an arc to the
// floor, lies there a while and fades away.

#include <string>

#include "gfx/StageObject.hpp"

namespace sagerun {

class TRoseLady : public TStageObject {
   public:
    enum TLadyMode { lmAway = 0, lmWalkingIn = 1, lmThrowing = 2, lmWalkingOut = 3 };
    enum TRoseMode { rmNone = 0, rmInHand = 1, rmFlying = 2, rmLying = 3, rmFading = 4 };

    std::string LadyImg = "RoseLady";  // 0 walking and standing, 1 and 2 throwing
    std::string RoseImg = "Rose";      // 0 in the hand and flying, 1 on the floor
    std::string SoundName = "LadyGood";
    int LeftStart = -85, LeftEnd = 4, Top = 130;
    int MoveStep = 9;
    int RoseGroundTime = 5000;  // ms the rose lies before it fades

    static constexpr int kFlightPoints = 14;
    static const char* const kThrowSeq;  // frames counted from 0

    // A new walk from the beginning, also while one is under way.
    void Start();
    // Lady and rose vanish at once.
    void Stop() {
        ladyMode_ = lmAway;
        roseMode_ = rmNone;
    }
    // One frame: the lady, then the rose.
    void Draw();

    TLadyMode LadyMode() const { return ladyMode_; }
    TRoseMode RoseMode() const { return roseMode_; }
    int X() const { return x_; }
    int RoseX() const { return roseX_; }
    int RoseY() const { return roseY_; }
    int Alpha() const { return alpha_; }
    // On her way or her rose still to be seen.
    bool Busy() const { return ladyMode_ != lmAway || roseMode_ != rmNone; }

   private:
    void DrawLady();
    void DrawRose();

    TLadyMode ladyMode_ = lmAway;
    TRoseMode roseMode_ = rmNone;
    int x_ = 0, y_ = 0, throwPos_ = 0;
    int roseX_ = 0, roseY_ = 0, flightStep_ = 0, groundTime_ = 0, alpha_ = 255;
};

}  // namespace sagerun
