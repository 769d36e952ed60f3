#pragma once
// The aiming mark of the gun and the shotgun items: while the hero holds one
// ready, a pulsing gunsight follows the mouse over the shelf; a left click
// confirms the target.

#include <SDL.h>

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

enum class TGunItemType { guGun, guShotGun };

class TGunItem : public TStageObject {
   public:
    TGunItemType GunItemType = TGunItemType::guGun;
    bool AimingCursor = false;  // aiming on
    std::string AimingCursorImg = img::AimingCursor;
    int CursorLimitX1 = 20, CursorLimitX2 = 605;
    int CursorLimitY1 = 30, CursorLimitY2 = 333;
    int CursorWidth = 40, CursorHeight = 40;

    std::function<void(TGunItem&, SDL_Point /*AAimingPos*/)> OnTargetConfirmed;

    void AimAt(int x, int y);
    void ClickAt(int button);
    void Draw();

    SDL_Point AimPoint() const { return aim_; }
    int LastPattern() const { return lastPattern_; }

   private:
    SDL_Point aim_{0, 0};
    int step_ = 0;
    int lastPattern_ = -1;
};

}  // namespace sagerun
