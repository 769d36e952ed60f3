#pragma once
// The hero's eyes on the menu: open most of the time, a blink, and about a
// second later two quick blinks.

#include <string>

#include "gfx/StepString.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TMenuRowdyEyes {
public:
    TMenuRowdyEyes();

    BackSurface* DXDraw = nullptr;
    const ImageList* DXImageList = nullptr;
    std::string EyesImg = "MenuRowdyEyes";
    int Left = 138, Top = 194;

    void Draw();
    int Position() const { return eyes_.Pos; }
    int CurrentFrame() const { return frame_; }

private:
    StepPlayer eyes_;
    int frame_ = 0;
};

}  // namespace sagerun
