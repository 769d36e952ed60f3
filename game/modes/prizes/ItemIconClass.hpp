#pragma once
// One of the five item slots in the bottom corners: the item it holds (a gun,
// a shotgun or a dynamite stick) stands there glowing for a moment when new,
// lights up under the mouse, and when clicked flies to the hero's hand, where
// it is reported and the slot becomes empty.

#include <SDL.h>

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TItemIcon : public TStageObject {
   public:
    enum TIconState { isGone = 0, isIdle = 1, isHovered = 2, isFlying = 3 };

    int Left = 0, Top = 0;
    int Tag = 0;        // slot number 1..5
    int MoveStep = 25;  // pixels per frame of the flight along the longer axis
    std::string GunImg = img::IconGun, ShotGunImg = img::IconShotgun,
                DynamiteImg = img::IconDynamite;  // 0 idle, 1 hovered, 2 in flight
    std::string LightImg = img::ItemIconLight;    // 0 gun, 1 shotgun, 2 dynamite
    int LightWidth = 43, LightHeight = 124;
    std::string ItemSelectedSound = snd::Unlocked;
    bool Enabled = true;  // while false the icon ignores the mouse
    bool Visible = true;

    std::function<void(TItemIcon&, TItemIconKind)> OnFlowArrives;
    std::function<void(TItemIcon&, TItemIconKind)> OnPicked;

    TItemIconKind Kind() const { return kind_; }
    // A real item stands idle in the slot with its light on; ikNone empties
    // the slot.
    void SetKind(TItemIconKind kind);
    // Where the hero stands: the hand the item flies to follows him.
    void SetRowdyPos(int left, int top);

    void HoverAt(int x, int y);
    void ClickAt(int x, int y, int button);
    void Draw();

    // Inspection.
    int State() const { return state_; }
    SDL_Point Position() const { return {int(std::lround(x_)), int(std::lround(y_))}; }
    SDL_Point HandTarget() const { return hand_; }
    double StepX() const { return stepX_; }
    double StepY() const { return stepY_; }
    bool LightOn() const { return light_; }
    bool Inside(int x, int y) const;

   private:
    void TakeKindGeometry();

    TItemIconKind kind_ = TItemIconKind::ikNone;
    int state_ = isGone;
    double x_ = 0, y_ = 0;
    SDL_Point offset_{0, 0}, hand_{0, 0}, handPoint_{0, 0}, lightOffset_{0, 0};
    SDL_Rect box_{0, 0, 0, 0};  // x1, y1, x2, y2 relative to the picture's corner
    std::string image_;
    int lightPattern_ = 0;
    double stepX_ = 0, stepY_ = 0;
    bool light_ = false;
    int lightStep_ = 0;
    int rowdyLeft_ = 0, rowdyTop_ = 0;
};

}  // namespace sagerun
