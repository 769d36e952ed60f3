#pragma once
// The level display of the Last Bullet games, "LEVEL n OF m" in the top
// right corner; the current number shakes for a moment whenever a star
// arrives at it.

#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TLastBulletLevel : public TStageObject {
   public:
    explicit TLastBulletLevel(RandomSource& random) : random_(random) {}

    int CurrentLevel = 1;
    int MaxLevel = 5;
    // "LEVEL" at (Left, Top), "OF" 66 px to its right.
    std::string LevelImg = img::LastBulletLevelText;
    // Pattern n shows the digit n.
    std::string NumImg = img::LastBulletLevelNum;
    int ShakeTime = 600;  // ms
    int Left = 0, Top = 0;
    bool Visible = true;

    void Draw();
    bool IsLastLevel() const { return CurrentLevel == MaxLevel; }
    // Level 1, standing still.
    void ResetLevel();
    void ShakeNumber();

    bool Shaking() const { return shaking_; }
    // Where the current level's number was drawn in the last frame.
    int NumberX() const { return numberX_; }
    int NumberY() const { return numberY_; }

   private:
    RandomSource& random_;
    bool shaking_ = false;
    int shakeTimer_ = 0;
    int numberX_ = 0, numberY_ = 0;
};

}  // namespace sagerun
