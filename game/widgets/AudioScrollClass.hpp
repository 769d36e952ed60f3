#pragma once
// A volume slider of the options screen: one knob picture on a track that is
// part of the panel. The knob stands at Left + (Position − 1) × PositionStep;
// its arrow links step it. Every write of the position raises OnChange, also
// when the value stays the same, so the volume is applied again.

#include <functional>
#include <string>

#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TAudioScroll : public TStageObject, public TScreenObject {
   public:
    std::string ImageName;
    int Left = 0, Top = 0;
    int MaxPosition = 7;
    int PositionStep = 13;
    std::function<void(TAudioScroll& sender)> OnChange;

    int Position() const { return position_; }
    // Position := p brought into 1..MaxPosition, then OnChange.
    void SetPosition(int p);
    void StepDown() { SetPosition(position_ - 1); }
    void StepUp() { SetPosition(position_ + 1); }
    // The volume 0..100 the position stands for, rounded to the nearest.
    int Volume() const;

    void Draw() override;

   private:
    int position_ = 7;
};

}  // namespace sagerun
