#pragma once
// One line of a won level's stage results: a title and a dollar amount that
// counts up to its target a few dollars per frame and ends with a double
// pulse of its figures.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TStageScore : public TStageObject {
   public:
    std::string TitleImg = img::StageTimeBonus;
    std::string ScoreImg = img::StageScoreSmall;  // 0-9 the digits, 10 the dollar sign
    int Left = 0, Top = 0;
    int ScoreAdjustX = 185, ScoreAdjustY = 1;
    int NumberWidth = 14, NumberHeight = 20;
    int Increment = 4;

    // Each step of the count; the pulse at the end has run its course.
    std::function<void(TStageScore&, int /*ScoreIncrement*/)> OnCounting;
    std::function<void(TStageScore&)> OnFinishEffectCompleted;

    // With finish the line pulses once the count reaches the new target (at
    // once when the target is 0: a zero bonus still completes its line).
    void AddToTarget(int amount, bool finish);
    void ShowLine() { shown_ = true; }
    void HideLine() { shown_ = false; }
    void ClearLine();
    void Draw();

    bool Shown() const { return shown_; }
    int Value() const { return value_; }
    int Target() const { return target_; }
    bool Pulsing() const { return effect_; }
    // How far the figures stand out in the last frame (0: not pulsing).
    int LastEnlargement() const { return enlarge_; }

   private:
    void Put(int pattern, int x, int y, int e);

    bool shown_ = false;
    int value_ = 0, target_ = 0;
    int trigger_ = -1;
    bool effect_ = false;
    int effectStep_ = 0;
    int enlarge_ = 0;
};

}  // namespace sagerun
