#pragma once
// The straw ball of the lost town: now and then it rolls along its recorded
// path, in fits and starts (rolling 1 to 6 s, resting 1 to 5 s). Points high
// up (y 100 or less) are never drawn. The place draws its tree over the ball
// while a run is on (Active).

#include <filesystem>
#include <string>

#include "RandomSource.hpp"
#include "gfx/MovePath.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"
#include "scenery/TwoWaits.hpp"

namespace sagerun {

class TStrawball : public TStageObject {
   public:
    explicit TStrawball(RandomSource& random) : random_(random) {}

    std::string ImgName = "Strawball";
    std::filesystem::path Path;  // folder of "StrawBall1.mrc"
    // The waits between runs (Interval1, Interval2).
    TTwoWaits Waits{65000, 95000};

    // Reads the path; "" when read, else the reason (the ball then never
    // shows).
    std::string LoadPath();
    const TMovePath& MovePath() const { return path_; }

    // One frame: the run timer, the rolling phases, the ball (shifted by the
    // place's shake, like its tree).
    void Draw(int qx = 0, int qy = 0);
    // A run starts now (as when the wait runs out).
    void StartRun();

    bool Active() const { return active_; }
    bool Rolling() const { return rolling_; }
    int Step() const { return step_; }
    int Frame() const { return frame_; }

   private:
    RandomSource& random_;
    TMovePath path_;
    bool active_ = false;
    int step_ = 0;
    StepPlayer roll_{"111222333444555666777888999AAABBBCCC"};
    int frame_ = -1;
    bool rolling_ = true;
    int phaseTime_ = 2000;
};

}  // namespace sagerun
