#pragma once
// The star board of the Last Bullet games: a slot for every round a level
// needs, the bandit's barrel at its left end and the hero's gun at its
// right. A won round nails a star (it spins into its slot, the nail clogs,
// the slot blinks); the star that fills the board reports it once nailed.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TLastBulletProgress : public TStageObject {
   public:
    int MaxCount = 6;  // stars that fill the board
    int Left = 0, Top = 0;
    // Slot backgrounds: pattern 0 the first slot, 2 the last, 1 the others.
    std::string BGImage = img::LastBulletProgressBG;
    int BGSpriteWidth = 26;
    std::string StarImage = img::LastBulletProgressStar;
    int StarsGap = 26;
    int StarAdjustX = 0, StarAdjustY = 0;
    std::string LightImage = img::LastBulletProgressLight;
    int StarLightAdjustX = 0, StarLightAdjustY = 1;
    std::string BarrelIconImg = img::LastBulletBarrelIcon;
    int BarrelIconAdjustX = -47, BarrelIconAdjustY = -13;
    std::string GunIconImg = img::LastBulletGunIcon;
    int GunIconAdjustX = -3, GunIconAdjustY = -6;
    std::string ClogSound = snd::StarNailed;
    bool Visible = true;

    // The nailing of the star that fills the board has ended.
    std::function<void(TLastBulletProgress&)> OnFull;

    void AddStar();
    bool IsFull() const { return count_ == MaxCount; }
    // An empty board.
    void ResetProgress();
    void Draw();

    int Count() const { return count_; }
    bool Nailing() const { return nailing_; }
    int NailIndex() const { return nailIndex_; }
    bool Lit() const { return light_; }
    int LitIndex() const { return litIndex_; }

   private:
    int SlotPattern(int slot) const;  // slot 1..MaxCount
    void Put(const std::string& image, int x, int y, int pattern);

    int count_ = 0;
    bool nailing_ = false;
    int nailStep_ = 0, nailIndex_ = 0;
    bool light_ = false;
    int lightStep_ = 0, litIndex_ = 0;
};

}  // namespace sagerun
