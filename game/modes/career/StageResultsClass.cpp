/*
 * Runs the results as a chain of callbacks: Start sets the time bonus going, and each line's
 * finished pulse shows the next one and gives it its amount. Draw drives it all, since the lines
 * count and pulse only when drawn. The three bonuses are stored by Start because the callbacks
 * need them many frames later. Only the total reports its counting steps to the owner, so the
 * money is not paid out twice.
 */
#include "modes/career/StageResultsClass.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// Names a line by pointer to member, so that one table can set up, clear and draw the lines of any
// TStageResults.
struct LineSetup {
    TStageScore TStageResults::*line;
    const char* title;
    const char* figures;
    int left, top, increment;
};

// The order matters to Draw: each line stands before the one it starts, so a newly shown line
// takes its first step in the same frame.
const LineSetup kLines[] = {
    {&TStageResults::TimeBonus, img::StageTimeBonus, img::StageScoreSmall, 140, 158, 1},
    {&TStageResults::ItemBonus, img::StageItemBonus, img::StageScoreSmall, 150, 200, 4},
    {&TStageResults::PerfectBonus, img::StagePerfectBonus, img::StageScoreSmall, 160, 242, 4},
    {&TStageResults::Total, img::StageTotalBonus, img::StageScoreBig, 142, 292, 6},
};

}  // namespace

// The callbacks set here capture this, so the object must stay where it was built; a copy's
// callbacks would still act on the first object.
TStageResults::TStageResults(const TStage& stage) {
    for (const LineSetup& s : kLines) {
        TStageScore& line = this->*s.line;
        line.SetStage(stage);
        line.TitleImg = s.title;
        line.ScoreImg = s.figures;
        line.Left = s.left;
        line.Top = s.top;
        line.Increment = s.increment;
        // If the figures' picture is not found, the line keeps its default figure size.
        if (stage.DXImageList)
            if (const ImageItem* item = stage.DXImageList->TryFindImage(s.figures)) {
                line.NumberWidth = ImageWidth(*item);
                line.NumberHeight = ImageHeight(*item);
            }
    }
    Total.ScoreAdjustX = 172;
    Total.ScoreAdjustY = -4;

    TimeBonus.OnFinishEffectCompleted = [this](TStageScore&) {
        if (TimeBonus.SFXPlayer) TimeBonus.SFXPlayer->PlaySound(snd::Applause);
        ItemBonus.ShowLine();
        ItemBonus.AddToTarget(item_, true);
    };
    ItemBonus.OnFinishEffectCompleted = [this](TStageScore&) {
        PerfectBonus.ShowLine();
        PerfectBonus.AddToTarget(perfect_, true);
    };
    PerfectBonus.OnFinishEffectCompleted = [this](TStageScore&) {
        Total.ShowLine();
        // Added in 64 bits, then capped to what the line can hold. Bonuses of 300, 150 and 225
        // give 675, counted as 112 steps of 6 and a last one of 3.
        const std::int64_t sum = std::int64_t(time_) + item_ + perfect_;
        Total.AddToTarget(int(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())),
                          true);
        if (OnTotalShown) OnTotalShown();
    };
    Total.OnCounting = [this](TStageScore&, int step) {
        if (OnCounting) OnCounting(step);
    };
    Total.OnFinishEffectCompleted = [this](TStageScore&) {
        if (OnFinished) OnFinished();
    };
}

void TStageResults::Start(int timeBonus, int itemBonus, int perfectBonus) {
    time_ = timeBonus;
    item_ = itemBonus;
    perfect_ = perfectBonus;
    for (const LineSetup& s : kLines) (this->*s.line).ClearLine();
    TimeBonus.ShowLine();
    TimeBonus.AddToTarget(time_, true);
}

// Hiding is needed as well as clearing: ClearLine leaves the trigger at 0, equal to the value, so
// a line still shown would start to pulse at its next Draw. Call this before a new Start.
void TStageResults::Reset() {
    for (const LineSetup& s : kLines) {
        (this->*s.line).ClearLine();
        (this->*s.line).HideLine();
    }
}

void TStageResults::Draw() {
    for (const LineSetup& s : kLines) (this->*s.line).Draw();
}

}  // namespace sagerun
