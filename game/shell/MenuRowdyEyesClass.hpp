#pragma once
// The hero's eyes on the menu: open most of the time, a blink, and about a
// second later two quick blinks.

#include "AssetNames.hpp"
#include <string>

#include "gfx/StepString.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TMenuRowdyEyes : public TStageObject, public TScreenObject {
public:
    TMenuRowdyEyes();

    std::string EyesImg = img::MenuRowdyEyes;
    int Left = 138, Top = 194;

    void Draw() override;
    int Position() const { return eyes_.Pos; }
    int CurrentFrame() const { return frame_; }

private:
    StepPlayer eyes_;
    int frame_ = 0;
};

}  // namespace sagerun
