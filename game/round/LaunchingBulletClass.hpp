#pragma once
// A spent bullet leaving the row: it shakes in its slot for a moment, then
// shoots up off the screen. Ten slots, so bullets spent in quick succession
// each fly on their own.

#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TLaunchingBullet : public TStageObject {
   public:
    static constexpr int kSlots = 10;
    enum TSlotState { lsIdle, lsShaking, lsFlying };
    struct TSlot {
        TSlotState State = lsIdle;
        int Timer = 0;  // ms shaken
        int X = 0, Y = 0;
    };

    explicit TLaunchingBullet(RandomSource& random) : random_(random) {}

    std::string ImageName = img::Bullet;
    // The bullet row's first slot and pitch.
    int Left = 0, Top = 0, BulletsGap = 15;
    int ShakeTime = 600;  // ms in the slot before it flies
    int MoveStep = 50;    // pixels up per frame

    // Slot s (1..10) of the row starts shaking where its bullet stood.
    void LaunchBullet(int slot);
    void ClearBullets();
    void Draw();

    const TSlot& Slot(int slot) const { return slots_[slot - 1]; }
    bool AnyLaunched() const;

   private:
    RandomSource& random_;
    TSlot slots_[kSlots];
};

}  // namespace sagerun
