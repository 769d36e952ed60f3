#pragma once
// The menu title: slides right by up to 4 pixels and back, over and over.

#include "AssetNames.hpp"
#include <string>

#include "RandomSource.hpp"
#include "gfx/StepString.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TGameTitle : public TStageObject, public TScreenObject {
public:
    explicit TGameTitle(RandomSource& random) : random_(random) {}

    std::string TitleImg = img::MenuTitle;
    int Left = 0, Top = 0;
    int UpdateInterval = 90000000;

    void Draw() override;
    int WobbleX() const { return wobbleX_; }
    int JitterY() const { return jitterY_; }

private:
    RandomSource& random_;
    StepPlayer wobble_{"00000111222333444444433222111", 0, true};
    int wobbleX_ = 0, jitterY_ = 0;
    int accumulator_ = 0;
};

}  // namespace sagerun
