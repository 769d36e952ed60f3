#pragma once
// A hint balloon of the topic browser: a picture laid over the screen at
// opacity 220 of 255 while its condition holds.

#include <functional>
#include <string>

#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TTopicBalloon : public TStageObject, public TScreenObject {
   public:
    static constexpr int kOpacity = 220;

    std::string ImageName;
    int Left = 0, Top = 0;
    std::function<bool()> Shown;

    void Draw() override;
};

}  // namespace sagerun
