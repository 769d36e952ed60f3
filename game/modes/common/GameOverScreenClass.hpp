#pragma once
// The game-over screen of a lost career or single-player game.

#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TGameOverScreen : public TGameArea {
   public:
    explicit TGameOverScreen(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // "Click here" after a career; the single player's way to the menu and
    // back to its topic selection (shown by the single player).
    TGameLink ClickHereLink, GameOverToMenuLink, GameOverRestartLink;
};

}  // namespace sagerun
