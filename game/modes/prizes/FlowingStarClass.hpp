#pragma once
// The prize star flying from its uncovered bottle to the item slot it will
// fill: it spins down the screen (growing as it comes lower), turns in place
// with a glow for RotateTime, then reports its arrival and the item appears.

#include <SDL.h>

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TFlowingStar : public TStageObject {
   public:
    enum TStarState { fsIdle = 0, fsFlying = 1, fsArrived = 2 };

    // The three star pictures are ImgName + "1", "2", "3" (small, middle, large).
    std::string ImgName = "FlowingStar";
    std::string LightImg = img::FlowingStarLight;
    int VertLimit1ForSize = 215, VertLimit2ForSize = 335;
    int RotateTime = 1000;
    int LightWidth = 47, LightHeight = 47;
    int LightAdjustX = -10, LightAdjustY = -10;
    int MoveStep = 13;  // pixels per frame along the longer axis (read as at least 1)

    std::function<void(TFlowingStar&, TItemIconKind /*AItemKind*/, int /*AItemPosIdx*/)>
        OnTargetPosReached;

    void LaunchStar(SDL_Point from, SDL_Point to, int slot, TItemIconKind kind);
    void StopStar() { state_ = fsIdle; }
    void Draw();

    // Inspection.
    int State() const { return state_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    double StepX() const { return stepX_; }
    double StepY() const { return stepY_; }
    // The picture and frame drawn in the last frame ("" when none).
    const std::string& LastImage() const { return lastImage_; }
    int LastFrame() const { return lastFrame_; }

   private:
    void Put(const std::string& image, int x, int y, int frame);

    int state_ = fsIdle;
    double x_ = 0, y_ = 0;
    SDL_Point target_{0, 0};
    double stepX_ = 0, stepY_ = 0;
    TItemIconKind kind_ = TItemIconKind::ikNone;
    int slot_ = 0;
    int timer_ = 0;
    int frameStep_ = 0, lightStep_ = 0;
    std::string lastImage_;
    int lastFrame_ = -1;
};

}  // namespace sagerun
