#pragma once
// TRandomTopicInfo: the blinking arrow of the random category, pointing at
// the link that edits the list: 400 ms hidden, 400 ms shown. It keeps its
// phase while it is not visible.

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TRandomTopicInfo : public TStageObject, public TScreenObject {
   public:
    int UpdateInterval = 400;
    std::string ImgName = img::RandomTopicInfo;
    int Left = 460, Top = 190;
    bool Visible = true;

    bool Shown() const { return shown_; }
    void Draw() override;

   private:
    bool shown_ = false;
    int elapsed_ = 0;
};

}  // namespace sagerun
