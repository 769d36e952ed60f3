#pragma once
// The hall of fame: the best results of the career, the single player and
// versus computer, one table at a time; and the three tables themselves
// ("Career.hsd", "1Player.hsd", "VsComp.hsd").

#include <cstdint>

#include "records/HighScoresClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TGame;

class THallOfFameArea : public TGameArea {
   public:
    explicit THallOfFameArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override { HallOfFameTable = 0; }
    std::string ReadFiles() override;
    std::string Closing() override;

    THighScores HighScores;
    // Which table shows: 0 career, 1 single player, 2 versus computer.
    std::uint8_t HallOfFameTable = 0;
    // How the hall was reached: 1 from the menu (then the menu's music
    // plays), 18 after the career's victory (its music goes on).
    std::uint8_t HallOfFameCaller = 0;

    TGameLink HOFClickHereLink, HOFNextModeLink;

   private:
    // The table's title and its eight rows.
    void DrawTable();

    TGame& form_;
    TPainter table_;
};

}  // namespace sagerun
