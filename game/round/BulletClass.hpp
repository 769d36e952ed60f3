#pragma once
// The player's bullets in the bottom right corner. The row shown follows
// BulletsLeft one bullet per UpdateInterval: a reload refills it bullet by
// bullet, a spent bullet vanishes at the next step. The bullets stay
// right-aligned in MaxCount slots; spent ones vanish from the left.

#include "AssetNames.hpp"
#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TBullet : public TStageObject {
   public:
    TBullet() = default;

    int BulletsLeft = 6;
    int MaxCount = 6;          // bullets given by Reload; slots drawn
    int StandardMaxCount = 6;  // the mode's MaxCount before the short-phrase bonus
    std::string BulletImg = img::Bullet;
    int Left = 0, Top = 0;  // first slot
    int BulletsGap = 15;
    int UpdateInterval = 150;  // ms per step of the shown count
    bool Visible = true;

    std::function<void(TBullet&)> OnDecrease;
    std::function<void(TBullet&)> OnEmpty;

    void Reload();  // BulletsLeft := MaxCount
    // One bullet less (nothing when none is left): OnDecrease, then OnEmpty
    // when it was the last.
    void Spend();
    void Draw();

    int ShownCount() const { return shown_; }
    // The slots (1..MaxCount) drawn with a bullet in the last frame.
    int FirstShownSlot() const;
    int SlotX(int k) const { return Left + (k - 1) * BulletsGap; }

   private:
    int shown_ = 0;
    int updateTimer_ = 0;
};

}  // namespace sagerun
