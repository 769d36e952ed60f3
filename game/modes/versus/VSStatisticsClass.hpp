#pragma once
// The tally on the winning scenes of the versus matches: two lines, each a
// side and the matches it has won since the players came from the selection
// ("WON 3 SO FAR"). The lines appear one after the other, then the links to
// play again or leave show (OnTimeToShowButtons).

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

enum class TVSStatsKind { vkVersusHuman, vkVersusComp };

class TVSStatistics : public TStageObject, public TScreenObject {
   public:
    TVSStatsKind Kind = TVSStatsKind::vkVersusHuman;
    std::string StatsPlayerImg = img::VSHumanStatsNames;  // names, or the two computer lines
    std::string StatsWonCompImg = img::VSStatsWonComp;    // 0 before the count, 1 after it
    std::string StatsNumImg = img::VSStatsNum;            // digits
    int P1WinsCount = 0, P2WinsCount = 0;                 // the human tally
    int RowdyWinsCount = 0, ChallengerWinsCount = 0;      // the computer tally
    TVersusCharTypes P1CharType = TVersusCharTypes::chRowdy;
    TVersusCharTypes P2CharType = TVersusCharTypes::chMexican;
    bool Visible = false;

    std::function<void(TVSStatistics&)> OnTimeToShowButtons;

    void StartReveal();
    void ResetCounts();
    void Draw() override;

    bool Line1Shown() const { return line1_; }
    bool Line2Shown() const { return line2_; }
    bool Revealing() const { return revealing_; }

   private:
    void DrawLine(int line, int count);

    int step_ = 0;
    bool line1_ = false, line2_ = false, revealing_ = false;
};

}  // namespace sagerun
