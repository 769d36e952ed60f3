#pragma once
// The cartridges spilling out of the shot powder barrel: ten of them fall
// from holes in the barrel to the floor and lie there until the next game.

#include <SDL.h>

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TFallingBullets : public TStageObject {
   public:
    static constexpr int kBullets = 10;
    struct TFallingBullet {
        bool Active = false;
        SDL_Point Pos{-999, -999};
        SDL_Point Start{0, 0};
        SDL_Point Ground{0, 0};
        int FallingPattern = 0, GroundedPattern = 0;
        bool Grounded = false;
    };

    TFallingBullets();

    std::string BulletsImg = img::BarrelBullets;
    int MoveStep = 12;  // pixels down per frame
    bool Visible = true;

    // The barrel bandit's place; the bullets start from holes of his barrel.
    void SetBanditPos(int left, int top);
    int BanditLeft() const { return banditLeft_; }
    int BanditTop() const { return banditTop_; }

    // All ten leave their holes.
    void DropBullets();
    // None shown.
    void ClearFalling();
    void Draw();

    const TFallingBullet& Bullet(int n) const { return bullets_[n - 1]; }  // 1..10

   private:
    int banditLeft_ = 0, banditTop_ = 0;
    TFallingBullet bullets_[kBullets];
};

}  // namespace sagerun
