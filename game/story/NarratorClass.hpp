#pragma once
// A narrator: the speaker's bust sliding into the scene from one side,
// staying while its balloon is read and sliding back out. The uncle also
// blinks and moves his mouth (the first seconds of each narration).
//
// Phases: hidden -> Show -> sliding in -> shown (timers run; the trigger
// fires once; ShowingInterval ends it) -> Hide -> sliding out -> hidden.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

enum class TNarratorMoveOrientation : std::uint8_t { nmLeft, nmRight };

class TNarrator : public TStageObject {
   public:
    using Event = std::function<void(TNarrator&)>;

    std::string NarratorsImg = img::Narrators;  // frame = narrator kind
    bool AnimateEyesMouth = false;
    std::string EyesImg = img::UncleNarratorEyes;
    std::string MouthImg = img::UncleNarratorMouth;
    int EyesAdjustX = 53, EyesAdjustY = 38;
    int MouthAdjustX = 47, MouthAdjustY = 47;
    int MouthAnimTime = 4000;  // ms the mouth moves after Show
    TNarratorKind Kind = TNarratorKind::nkUncle;
    // nmLeft comes in from the right (x falls), nmRight from the left.
    TNarratorMoveOrientation MoveOrientation = TNarratorMoveOrientation::nmLeft;
    int ShowingMoveStep = 13, HidingMoveStep = 23;
    int LeftStart = 640, LeftEnd = 460, Top = 180;
    int ShowingInterval = 8000;         // ms fully shown before it hides by itself
    int ShowingTriggerInterval = 4000;  // ms fully shown before OnShowingTriggerReached
    int MayHideInterval = 500;          // ms fully shown before the player may dismiss it
    TNarrationKind LastNarrationKind = TNarrationKind::nrLevelBeginning;

    Event OnStartShowing, OnStartHiding, OnFinishedHiding, OnShowingTriggerReached;

    static constexpr const char* kEyesSteps =
        "1111111111111111111111111111111111111111111232211";  // 43 x "1" + a blink
    static constexpr const char* kMouthSteps =
        "22233332225554444433334441111113332222444433334444422223333111111";

    // From hidden or sliding out: back to the start, sliding in.
    void Show();
    // From sliding in or shown: sliding out.
    void Hide();
    // Hidden at once, timers cleared, no event.
    void Reset();
    bool IsShowing() const { return phase_ == 1 || phase_ == 2; }
    bool MayHide() const { return mayHideTime_ >= MayHideInterval; }
    // One frame: the motion and the timers, then the picture.
    void Draw();

    int Phase() const { return phase_; }
    int X() const { return x_; }
    int ShownTime() const { return shownTime_; }
    bool MouthRunning() const { return mouthRunning_; }
    // The frames of the eyes and the mouth drawn last (-1: none yet).
    int EyesFrame() const { return eyesFrame_; }
    int MouthFrame() const { return mouthFrame_; }

   private:
    void Move();
    void CountShownTime();
    void StepFace();

    int phase_ = 0;  // 0 hidden, 1 sliding in, 2 shown, 3 sliding out
    int x_ = 640;
    int shownTime_ = 0, triggerTime_ = 0, mayHideTime_ = 0;
    bool triggerFired_ = false;
    StepPlayer eyes_{kEyesSteps};
    StepPlayer mouth_{kMouthSteps};
    bool mouthRunning_ = false;
    int mouthTime_ = 0;
    int eyesFrame_ = -1, mouthFrame_ = -1;
};

}  // namespace sagerun
