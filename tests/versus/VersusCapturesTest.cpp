// Pictures of the versus mode for the eye, saved when SAGERUN_VERSUS_CAPTURES
// names a folder: the selections, a duel with the think balloon and the
// turn meter, two players' gunslingers shooting, the coin, the score bar near
// the end, the winning scenes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VersusKit.hpp"

using namespace sagerun;
using namespace sagerun::versustest;

TEST(VersusCaptures, ForTheEye) {
    const char* folder = std::getenv("SAGERUN_VERSUS_CAPTURES");
    if (!folder) GTEST_SKIP() << "set SAGERUN_VERSUS_CAPTURES to a folder to save the pictures";
    const fs::path out = folder;
    fs::create_directories(out);
    GameHarness game;
    EnterSelection(game);
    game.Step(2);
    game.SaveFrame(out / "select-computer.png");
    ClickLink(game, Versus(game).VsHumanStillLink);
    game.KeyDown(SDLK_RIGHT);
    game.Click(400, 250);
    game.Step(2);
    game.SaveFrame(out / "select-human.png");
    ClickLink(game, Versus(game).VsCompStillLink);
    ChooseTopic(game);
    TRound& round = game.Round();
    TChallenger& bandit = Duel(game).Challenger;

    // A duel at each challenger's home: the challenger thinks long.
    for (TBanditTypes type : {TBanditTypes::bdOldman, TBanditTypes::bdIndian,
                              TBanditTypes::bdMexican, TBanditTypes::bdBoss}) {
        if (game.Scene() != gsVsCharacterSel) Versus(game).EnterSelection();
        Versus(game).Challengers.CharType = type;
        ClickLink(game, Versus(game).StartVersusLink);
        ASSERT_TRUE(game.RunUntilLive());
        game.Type(std::string(1, FreeWrongLetter(game)));
        ASSERT_TRUE(StepUntil(game, [&] { return round.ActiveTurn == TActiveTurn::atLeft; }, 60));
        // Think long, with the balloon, until the meter has run a while.
        bandit.StopThinking();
        do {
            bandit.StartThinking(round.Bottles->StandingLetters(), round.Keyboard.FreeKeys(), 0);
        } while (!bandit.BalloonShown() || bandit.BalloonPick() == 0);
        game.Step(70);
        game.SaveFrame(out / ("duel-" + std::to_string(int(type)) + ".png"));
        game.Form().GameScene.SetValue(gsMenu);
    }

    // The score bar near the end: four stars each, the fifth being nailed.
    Versus(game).EnterSelection();
    Versus(game).Challengers.CharType = TBanditTypes::bdMexican;
    ClickLink(game, Versus(game).StartVersusLink);
    ASSERT_TRUE(game.RunUntilLive());
    for (int i = 0; i < 4; ++i) {
        Duel(game).VersusBar.AddLeftWin();
        Duel(game).VersusBar.AddRightWin();
    }
    game.Step(40);
    for (char c : game.PhraseLetters()) round.LetterShotLands(c, TActiveTurn::atRight);
    game.Step(20);
    game.SaveFrame(out / "bar-near-the-end.png");
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsVsCompWinning; }, 300));
    game.Step(100);
    game.SaveFrame(out / "won-computer.png");

    // Two players at the fancy bar: the coin, then both gunslingers shooting.
    game.Form().GameScene.SetValue(gsMenu);
    Versus(game).EnterSelection();
    Versus(game).ChooseComputer(false);
    Versus(game).Characters.Player1CharType = TVersusCharTypes::chOldman;
    Versus(game).Characters.Player2CharType = TVersusCharTypes::chBoss;
    ClickLink(game, Versus(game).StartVersusLink);
    round.SetPlace(TBackgroundKind::bgFancyBar);
    game.Step(8);
    game.SaveFrame(out / "coin-rising.png");
    ASSERT_TRUE(StepUntil(game, [&] {
        return Versus(game).TossCoin.Phase() == TTossCoin::tpGrounded;
    }));
    game.Step(10);
    game.SaveFrame(out / "coin-landed.png");
    ASSERT_TRUE(game.RunUntilLive());
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atLeft);
    game.Type(std::string(1, StandingLetter(game)));
    game.Step(3);
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atRight);
    const SDL_Point key = KeyCentre(StandingLetter(game));
    game.Click(key.x, key.y);
    game.Step(2);
    game.SaveFrame(out / "two-players-shooting.png");
    for (int i = 0; i < 4; ++i) Duel(game).VersusBar.AddLeftWin();
    game.Step(40);
    const std::string letters = game.PhraseLetters();
    for (char c : letters) round.LetterShotLands(c, TActiveTurn::atLeft);
    game.Step(30);
    game.SaveFrame(out / "p1-wins.png");
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsVsHumanWinning; }, 300));
    game.Step(100);
    game.SaveFrame(out / "won-human.png");
}
