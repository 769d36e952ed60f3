#pragma once
// The faint copy of the aiming cursor that flies from an item taken up to
// the bottles and then trails the mouse while a gun or a dynamite is aimed:
// it covers 20 pixels a frame on its longer axis and settles on the point.

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TAimingCursorShadow : public TStageObject {
   public:
    std::string CursorImg = img::AimingCursor;
    int CursorWidth = 40, CursorHeight = 40;

    // Flies from one point to another.
    void StartFlight(int fromX, int fromY, int toX, int toY);
    // The mouse moved while aiming: the shadow heads for it.
    void FollowMouse(int x, int y);
    // Back to rest: inactive, off the screen.
    void Reset();
    void Draw();

    bool Active() const { return active_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    int TargetX() const { return targetX_; }
    int TargetY() const { return targetY_; }

   private:
    bool active_ = false;
    double x_ = -999, y_ = -999;
    double stepX_ = 10, stepY_ = 10;
    int targetX_ = 200, targetY_ = 200;
};

}  // namespace sagerun
