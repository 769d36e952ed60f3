#pragma once
// The pointer to the Guess Now button on the career's tutorial level: a dark
// backdrop, the words and a bobbing arrow.

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TGuessNowArrow : public TStageObject {
   public:
    std::string Image = img::GuessNowArrow;  // 0 backdrop, 1 words, 2 arrow
    int Left = 129, Top = 319;
    bool Visible = false;
    int BlackBGWidth = 93, BlackBGHeight = 50;

    void Draw();
    // How far the arrow hung down in the last frame.
    int LastBob() const { return bob_; }

   private:
    int step_ = 0;
    int bob_ = 0;
};

}  // namespace sagerun
