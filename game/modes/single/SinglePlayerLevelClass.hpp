#pragma once
// "Level" and the level's number in the top left corner of the single
// player's round.

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TSinglePlayerLevel : public TStageObject {
   public:
    int CurrentLevel = 1;
    std::string LevelTextImg = img::SingleLevelText;
    std::string LevelNumImg = img::SingleLevelNum;  // patterns 0-9
    int Left = 0, Top = 0;
    int NumAdjust = 50;  // x of the first digit from Left
    int NumWidth = 10, NumHeight = 18;
    bool Visible = true;

    void Draw();
    void ResetLevelNumber() { CurrentLevel = 1; }
};

}  // namespace sagerun
