#pragma once
// A catalogue picture that only stands on a screen: frame 0 at its place.

#include <string>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TStillImage : public TStageObject, public TScreenObject {
   public:
    TStillImage(const TStage& stage, std::string imageName, int left, int top)
        : ImageName(std::move(imageName)), Left(left), Top(top) {
        SetStage(stage);
    }
    std::string ImageName;
    int Left = 0, Top = 0;

    void Draw() override {
        if (DXDraw && DXImageList)
            DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top, 0);
    }
};

}  // namespace sagerun
