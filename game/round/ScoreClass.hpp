#pragma once
// An animated number display (money, points, rewards): the shown value
// moves towards the target by Increment per frame; reaching a target set by
// CountTo raises OnSyncedToTargetValue once. Digits come from a strip image
// (pattern d shows digit d) and are not filled with leading zeros.

#include "AssetNames.hpp"
#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TScore : public TStageObject {
   public:
    TScore() = default;

    std::string ImageName;  // pattern d = digit d; pattern 10 is a currency sign for callers
    int Left = 0, Top = 0;
    int NumberWidth = 15, NumberHeight = 23;
    int Digits = 5;  // places the centring is computed for
    bool CenterAlign = true;
    int Increment = 2;  // units per frame
    bool PlayTickSound = false;
    std::string TickSound = snd::Tik;
    bool Visible = true;  // an invisible display neither counts nor draws

    std::function<void(TScore&)> OnSyncedToTargetValue;

    void SetValueNow(int v);  // shown and target := v
    void CountTo(int v);      // target := v (at least 0); reaching it raises the event
    void ClearValue();        // shown and target := 0
    void SkipToTarget();      // shown := target
    void Draw();

    int Value() const { return value_; }
    int Target() const { return target_; }
    bool SyncPending() const { return syncPending_; }
    // Left edge of the k-th character (k from 1) for a number of n characters.
    int DigitX(int k, int n) const;

   private:
    int value_ = 0;
    int target_ = 0;
    bool syncPending_ = false;
    int ticks_ = 0;
};

}  // namespace sagerun
