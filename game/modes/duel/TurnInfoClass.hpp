#pragma once
// The turn marker of a duel: a brass hat that hops under the side whose turn
// it is, sliding across when the turn passes, with the time meter of the
// turn in its slot. The meter runs down while the round is live; when it is
// empty the side on turn has taken too long (OnMeterEmpty), and past 65 % of
// the time the waiting side may grumble (OnWaitTooLong, once per turn).
//
// The side on turn is the round's own ActiveTurn: the marker writes it and
// everyone else reads it there.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TTurnInfo : public TStageObject {
   public:
    explicit TTurnInfo(TActiveTurn& activeTurn);

    std::string Image = img::TurnInfo;  // frames 0..4, drawn translucent into 36 x 41
    std::string MeterImg = img::TurnInfoMeter;
    std::string TurnSwitchSound = snd::Reload;
    int Top = 334;
    int MoveStep = 25;
    int MeterTime = 10000;  // ms a side has for one pick
    int MeterMaxPos = 30;   // columns of the meter
    bool Visible = true;

    std::function<void(TTurnInfo&)> OnTurnChange, OnMeterEmpty, OnWaitTooLong;

    TActiveTurn ActiveTurn() const { return turn_; }
    // Gives the turn to a side (no sound); the meter starts again.
    void SetActiveTurn(TActiveTurn turn);
    // The turn passes to the other side with the reload sound.
    void SwitchTurn();
    void StartMeter() { running_ = true; }
    void StopMeter() { running_ = false; }
    void ResetMeter();

    // Where the marker stands under the left and the right side.
    int Left1() const { return left1_; }
    int Left2() const { return left2_; }
    void SetLeft1(int x);
    void SetLeft2(int x);

    // One frame: slide, hop, run the meter, draw.
    void Draw();

    // Inspection.
    int X() const { return x_; }
    int TargetX() const { return target_; }
    int MeterElapsed() const { return elapsed_; }
    bool MeterRunning() const { return running_; }
    // Filled columns of the meter as last drawn.
    int FilledColumns() const { return filled_; }

   private:
    int SideX(TActiveTurn side) const { return side == TActiveTurn::atLeft ? left1_ : left2_; }
    void TurnChanged();

    TActiveTurn& turn_;
    int left1_ = 225, left2_ = 360;
    int x_ = 360, target_ = 360;
    int step_ = 0;
    int elapsed_ = 0;
    bool running_ = false;
    bool warned_ = false;
    int filled_ = 0;
};

}  // namespace sagerun
