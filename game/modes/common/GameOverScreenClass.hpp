#pragma once
// The game-over screen of a lost career or single-player game: the money of
// the game and, when it enters the hall of fame, the sign that says so.

#include <cstdint>

#include "round/ScoreClass.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TFormMain;

class TGameOverScreen : public TGameArea {
   public:
    explicit TGameOverScreen(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The money the game ended with, shown at once, and whether it enters
    // the hall of fame.
    void ShowResult(std::int32_t money, bool newHallOfFame);

    TScore GameOverScore;
    bool NewHallOfFame = false;
    // "Click here" after a career; the single player's way to the menu and
    // back to its topic selection (shown by the single player).
    TGameLink ClickHereLink, GameOverToMenuLink, GameOverRestartLink;

   private:
    TFormMain& form_;
    TPainter result_;
};

}  // namespace sagerun
