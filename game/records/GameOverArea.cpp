/*
 * Records a game's result in a hall of fame table and shows it on the game over screen.
 * ShowGameOver stores the claim, the score and the restart callback, then switches the scene; the
 * scene's Enter handler checks resultGiven_ to see whether they are fresh, and DrawResult paints
 * them. RecordResult also works by itself, for a result that needs no such screen.
 */
#include "records/GameOverArea.hpp"

#include <algorithm>

#include "AssetNames.hpp"
#include "records/HallOfFameArea.hpp"
#include "records/RecordNoteBox.hpp"
#include "shell/Game.hpp"

namespace sagerun {

TGameOverArea::TGameOverArea(TGame& form)
    : form_(form), result_([this] { DrawResult(); }) {
    form.PlaceLink(ClickHereLink, img::ClickHereLink, 502, 427);
    form.PlaceLink(GameOverToMenuLink, img::LastBulletToMenuLink, 480, 400, false, true);
    form.PlaceLink(GameOverRestartLink, img::LastBulletRestartLink, 340, 400, false, true);
    ClickHereLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    GameOverToMenuLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    GameOverRestartLink.OnClick = [this](TGameLink&) {
        // An empty std::function throws when called, hence the test.
        if (restart_) restart_();
    };

    GameOverScore.SetStage(form.Stage);
    GameOverScore.ImageName = img::GameOverScore;
    GameOverScore.Left = 382;
    GameOverScore.Top = 282;
    GameOverScore.Digits = 2;
    GameOverScore.Increment = 1000;
    GameOverScore.CenterAlign = true;
}

TScoreClaim TGameOverArea::RecordResult(int table, std::int32_t score) {
    return RecordResult(table, score, form_.PlayerName());
}

TScoreClaim TGameOverArea::RecordResult(int table, std::int32_t score,
                                          const std::string& player) {
    THighScores& scores = form_.Area<THallOfFameArea>().HighScores;
    // Record takes the claim that Judge makes, so the judging comes first; the same claim tells
    // the caller whether the score qualifies.
    const TScoreClaim claim = scores.Judge(table, player, score);
    ShowNote(*form_.Host.Messages, scores.Record(claim));
    return claim;
}

void TGameOverArea::ShowGameOver(int table, std::int32_t score, std::function<void()> restart) {
    // The game is over: no round of it stays in play behind the screen.
    form_.Round->LeaveRound();
    claim_ = RecordResult(table, score);
    // The table judges the score as it came, but the sign stops at zero: -500 is judged as -500
    // and shown as 0.
    GameOverScore.SetValueNow(std::max(0, score));
    restart_ = std::move(restart);
    // Asks the member, not the parameter, whose content is unspecified after the move. With a
    // callback the menu and restart pair shows, without one the single link.
    const bool again = bool(restart_);
    ClickHereLink.SetVisible(!again);
    for (TGameLink* link : {&GameOverToMenuLink, &GameOverRestartLink}) {
        link->ClearHover();
        link->SetVisible(again);
    }
    // Has to be set before the scene changes, or Enter would wipe the claim and the score just
    // stored.
    resultGiven_ = true;
    form_.GameScene.SetValue(gsGameOver);
}

// The dollar sign, the result, and the sign when it entered the table.
void TGameOverArea::DrawResult() {
    DrawFrame(form_.Surface->Surface(), form_.Images.FindImage(img::GameOverScore), 319, 283,
              10);
    GameOverScore.Draw();
    if (claim_.Qualifies) form_.DrawImage(img::NewHallOfFameText, 320, 325);
}

void TGameOverArea::DescribeScreens(TScreenTable& screens) {
    TScreen& over = screens.Describe(gsGameOver);
    over.Background = [] { return std::string(pic::GameOver); };
    over.Music = [] { return int(mkGameOver); };
    // Entered without a result (a mode that does not give one yet): no sign
    // of an earlier game is left standing.
    over.Enter = [this] {
        if (!resultGiven_) {
            claim_ = {};
            GameOverScore.SetValueNow(0);
        }
        // Used up by each entry, so the next one needs its own ShowGameOver call to show a result.
        resultGiven_ = false;
    };
    over.DrawsBackground = true;
    over.Objects = {&result_, &ClickHereLink, &GameOverToMenuLink, &GameOverRestartLink};
    over.KeyPress = [this](char c) {
        // 27 is Escape: it triggers whichever menu link is in use and never restarts the game.
        if (c == 27) (ClickHereLink.Visible() ? ClickHereLink : GameOverToMenuLink).Trigger();
    };
}

}  // namespace sagerun
