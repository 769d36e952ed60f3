#include "modes/versus/VSStatisticsClass.hpp"

#include <string>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {
constexpr int kLine1Step = 31, kLine2Step = 62, kButtonsStep = 93;
}  // namespace

void TVSStatistics::StartReveal() {
    line1_ = line2_ = false;
    step_ = 0;
    revealing_ = true;
}

void TVSStatistics::ResetCounts() {
    P1WinsCount = P2WinsCount = RowdyWinsCount = ChallengerWinsCount = 0;
    line1_ = line2_ = revealing_ = false;
    step_ = 0;
}

void TVSStatistics::Draw() {
    if (!Visible) return;
    bool buttons = false;
    if (revealing_) {
        ++step_;
        if (step_ >= kLine1Step) line1_ = true;
        if (step_ >= kLine2Step) line2_ = true;
        if (step_ >= kButtonsStep) {
            revealing_ = false;
            buttons = true;
        }
    }
    const bool human = Kind == TVSStatsKind::vkVersusHuman;
    if (line1_) DrawLine(1, human ? P1WinsCount : RowdyWinsCount);
    if (line2_) DrawLine(2, human ? P2WinsCount : ChallengerWinsCount);
    // Called last, when the lines are drawn and the state is settled, so the handler may start a
    // new reveal.
    if (buttons && OnTimeToShowButtons) OnTimeToShowButtons(*this);
}

// A side, "WON", the count, "SO FAR".
void TVSStatistics::DrawLine(int line, int count) {
    if (!DXDraw || !DXImageList) return;
    SDL_Surface* dest = DXDraw->Surface();
    const bool human = Kind == TVSStatsKind::vkVersusHuman;
    const ImageItem& player = DXImageList->FindImage(StatsPlayerImg);
    if (human)
        DrawFrame(dest, player, 295, line == 1 ? 169 : 209,
                  int(line == 1 ? P1CharType : P2CharType));
    else
        DrawFrame(dest, player, 295, line == 1 ? 173 : 212, line - 1);
    const int y = line == 1 ? 173 : 213;
    const ImageItem& words = DXImageList->FindImage(StatsWonCompImg);
    DrawFrame(dest, words, 392, y, 0);
    // A count below zero is shown as 0, because a minus sign has no digit frame.
    const std::string digits = std::to_string(count < 0 ? 0 : count);
    const ImageItem& num = DXImageList->FindImage(StatsNumImg);
    for (std::size_t k = 1; k <= digits.size(); ++k)
        DrawFrame(dest, num, 419 + 11 * int(k), y, digits[k - 1] - '0');
    // The closing words move right with the number: its digits start at x = 430, so a count of 3
    // puts the words at 445 and 12 at 456.
    DrawFrame(dest, words, 434 + 11 * int(digits.size()), y, 1);
}

}  // namespace sagerun
