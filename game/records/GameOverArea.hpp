#pragma once
// The game-over screen of a lost career or single-player game: the final
// result, the "new hall of fame" sign when it entered its table, and the way
// on. The modes end their games here; the result is judged once against the
// hall of fame, and that one judgement both shows the sign and records it.

#include <cstdint>
#include <functional>
#include <string>

#include "records/HighScoresClass.hpp"
#include "round/ScoreClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TGame;

class TGameOverArea : public TGameArea {
   public:
    explicit TGameOverArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;

    // Ends a game with its result (`table`: hfCareer or hfSinglePlayer):
    // records it for the selected player (written at once, so closing the
    // game from this screen loses nothing) and shows the game-over screen.
    // With `restart` the screen offers the menu or another game (which
    // `restart` begins); without, a career's "Click here" to the menu.
    void ShowGameOver(int table, std::int32_t score, std::function<void()> restart = {});
    // Records a result without showing the screen (a versus-computer match's
    // won matches, a career's money after a level). Returns the judgement;
    // the caller's own sign follows its Qualifies.
    TScoreClaim RecordResult(int table, std::int32_t score);
    // The same for a named player (a result that belongs to a player who
    // may no longer be the selected one).
    TScoreClaim RecordResult(int table, std::int32_t score, const std::string& player);

    // The judgement of the result shown.
    const TScoreClaim& Claim() const { return claim_; }

    TGameLink ClickHereLink, GameOverToMenuLink, GameOverRestartLink;
    TScore GameOverScore;

   private:
    void DrawResult();

    TGame& form_;
    TScoreClaim claim_;
    std::function<void()> restart_;
    bool resultGiven_ = false;
    TPainter result_;
};

}  // namespace sagerun
