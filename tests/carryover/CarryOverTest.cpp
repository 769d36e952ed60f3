// Nothing of one game walks into the next. A player leaves a game in the
// middle of something (an item in hand, the Guess Now lesson, the last
// bullet, a won level, a match not yet written down, a bomb in the air) and
// starts any mode from the menu: the new game starts clean.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../career/CareerTestKit.hpp"
#include "GameHarness.hpp"
#include "modes/duel/DuelArea.hpp"

using namespace sagerun;
using namespace sagerun::careertest;

namespace {

TTopicArea& Topics(GameHarness& game) { return game.Form().Area<TTopicArea>(); }

// The one-phrase topic the prepared folder holds, as the browser would give it.
void ChooseOnePhrase(GameHarness& game) {
    TRoundTopic topic;
    topic.Name = "One Phrase";
    topic.FileName = game.Form().Folders.defTopics / "One Phrase.lsd";
    Topics(game).SetChosenTopic(topic);
}

bool StepUntil(GameHarness& game, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) game.Step();
    return done();
}

// Space pauses; the MENU link of the pause, Quit, OK: back on the menu.
void QuitThroughThePanelMenu(GameHarness& game) {
    ASSERT_EQ(game.Scene(), gsMainGame);
    game.Type(" ");
    game.Step();
    ASSERT_EQ(game.Scene(), gsPaused);
    ClickLink(game, game.Round().PanelMenuLink);
    game.Step();
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    ClickLink(game, game.Form().Area<TPauseArea>().GameMenuQuitLink);
    game.Step();
    ClickLink(game, game.Form().Area<TPauseArea>().QuitOKLink);
    game.Step();
    ASSERT_EQ(game.Scene(), gsMenu);
}

// ---- the games left in the middle ---------------------------------------------

void StartSingle(GameHarness& game) {
    game.Form().Area<TSingleArea>().StartSinglePlayer();
    ChooseOnePhrase(game);
    ClickLink(game, game.Form().Area<TSingleArea>().StartSingleLink);
}

void StartLastBullet(GameHarness& game) {
    game.Form().GameMode = gmLastBullet;
    game.Form().GameScene.SetValue(gsLastBulletTopicSel);
    ChooseOnePhrase(game);
    ClickLink(game, game.Form().Area<TLastBulletArea>().StartLastBulletLink);
}

void StartVersus(GameHarness& game, bool computer) {
    TVersusArea& versus = game.Form().Area<TVersusArea>();
    versus.EnterSelection();
    ClickLink(game, computer ? versus.VsCompStillLink : versus.VsHumanStillLink);
    ChooseOnePhrase(game);
    ClickLink(game, versus.StartVersusLink);
}

// A career level from the saved one, live past the uncle's words.
void PlayCareerLevel(GameHarness& game) {
    ContinueCareer(game);
    careertest::StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
}

void DynamiteInHand(GameHarness& game) {
    PlayCareerLevel(game);
    const TItemIcon& icon = Career(game).Prizes->Icons[0];
    ASSERT_EQ(icon.Kind(), TItemIconKind::ikDynamite);
    // Somewhere on the item's picture.
    SDL_Point at{-1, -1};
    for (int y = icon.Top; y < icon.Top + 130 && at.x < 0; ++y)
        for (int x = icon.Left; x < icon.Left + 60 && at.x < 0; ++x)
            if (icon.Inside(x, y)) at = {x + 2, y + 2};
    ASSERT_GE(at.x, 0);
    game.Click(at.x, at.y);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Round().Dynamite.Aiming(); }, 200));
    QuitThroughThePanelMenu(game);
}

void GuessNowLesson(GameHarness& game) {
    PlayCareerLevel(game);
    ASSERT_TRUE(game.Round().GuessNowArrow.Visible);
    QuitThroughThePanelMenu(game);
}

void OneBulletLeft(GameHarness& game) {
    StartSingle(game);
    ASSERT_TRUE(game.RunUntilLive());
    for (int n = 0; game.Round().Bullet.BulletsLeft > 1; ++n) {
        game.Type(std::string(1, game.MissingLetter(n)));
        game.Step(20);
    }
    ASSERT_EQ(game.Round().RoundState(), TRoundState::rsLive);
    QuitThroughThePanelMenu(game);
}

// Won, the stage results counted, the uncle's last words: on the map, then
// back to the menu.
void WonCareerLevel(GameHarness& game) {
    PlayCareerLevel(game);
    FillScale(game);
    WinRounds(game, 6000, [&] {
        if (Narration(game).LevelNarrator.IsShowing() && Narration(game).LevelNarrator.MayHide() &&
            !Career(game).NarrationGuard.Running())
            ClickTheSky(game);
    });
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsMap; }, 3000));
    ASSERT_TRUE(StepUntil(game, [&] { return Career(game).MapBackLink.Visible(); }, 600));
    ClickLink(game, Career(game).MapBackLink);
    ClickLink(game, Career(game).MapToMenuOKLink);
    ASSERT_EQ(game.Scene(), gsMenu);
}

// A match against the computer won (its count not yet written), the next one
// left through the panel menu.
void VersusTallyPending(GameHarness& game) {
    StartVersus(game, true);
    TDuelArea& duel = game.Form().Area<TDuelArea>();
    for (int i = 0; i < duel.VersusBar.MaxDots - 1; ++i) duel.VersusBar.AddRightWin();
    WinRounds(game, 6000);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Form().Area<TVersusArea>().VSPlayAgainLink.Visible(); }));
    ClickLink(game, game.Form().Area<TVersusArea>().VSPlayAgainLink);
    QuitThroughThePanelMenu(game);
}

void BombFalling(GameHarness& game) {
    StartLastBullet(game);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Round().Keyboard.Enabled; }, 600));
    game.Type(std::string(1, game.MissingLetter()));
    TBarrelBandit& bandit = game.Form().Area<TLastBulletArea>().Showdown.Bandit;
    ASSERT_TRUE(StepUntil(game, [&] { return bandit.BombFlying(); }, 300));
    QuitThroughThePanelMenu(game);
}

struct LeftIn {
    const char* name;
    int savedLevel;       // the career saved at that level, a dynamite in slot 1
    void (*play)(GameHarness&);
};

const LeftIn kLeftIn[] = {
    {"DynamiteInHand", 4, DynamiteInHand},
    {"GuessNowLesson", 7, GuessNowLesson},
    {"OneBulletLeft", 4, OneBulletLeft},
    {"WonCareerLevel", 2, WonCareerLevel},
    {"VersusTallyPending", 4, VersusTallyPending},
    {"BombFalling", 4, BombFalling},
};

// ---- the games started next ---------------------------------------------------

struct Controls {
    bool bullets, fuse, guessNow;
};

struct NextGame {
    const char* name;
    void (*start)(GameHarness&);
    // What the mode shows; the career's Guess Now follows its level.
    Controls controls;
};

const NextGame kNextGame[] = {
    {"Single", StartSingle, {true, true, true}},
    {"LastBullet", StartLastBullet, {true, true, false}},
    {"VersusComputer", [](GameHarness& g) { StartVersus(g, true); }, {false, false, false}},
    {"VersusHuman", [](GameHarness& g) { StartVersus(g, false); }, {false, false, false}},
    {"CareerContinue",
     [](GameHarness& g) {
         ContinueCareer(g);
         ClickLink(g, Career(g).MapStartLink);
     },
     {true, true, false}},
};

class CarryOver : public testing::TestWithParam<std::tuple<LeftIn, NextGame>> {};

TEST_P(CarryOver, TheNextGameStartsClean) {
    const auto& [left, next] = GetParam();
    GameHarness game(SavedAt(left.savedLevel, 500, 10, TItemIconKind::ikDynamite));
    ASSERT_TRUE(game.RunUntilScene(gsMenu));
    ASSERT_NO_FATAL_FAILURE(left.play(game));

    const int endedBefore = game.Round().RoundsEnded;
    ASSERT_NO_FATAL_FAILURE(next.start(game));
    ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
    TRound& round = game.Round();

    // Before its intro the round is not live, the shelf is empty and nothing
    // is in hand or aimed; the pointer shows; the MENU link works.
    EXPECT_NE(round.RoundState(), TRoundState::rsLive);
    EXPECT_FALSE(round.Bottles->Visible);
    EXPECT_FALSE(round.ItemAiming());
    EXPECT_FALSE(round.Dynamite.Aiming());
    EXPECT_EQ(round.PickedItemKind, TItemIconKind::ikNone);
    EXPECT_FALSE(game.Form().MouseCursor.Hidden);
    EXPECT_TRUE(round.PanelMenuLink.Enabled);
    EXPECT_FALSE(round.GuessNowArrow.Visible);
    EXPECT_EQ(round.Keyboard.FreeKeys().size(), 26u) << "keys of the last game still used";

    // The controls as the mode sets them.
    Controls expected = next.controls;
    if (game.Form().GameMode == gmCareer)
        expected.guessNow = Career(game).LevelData.GuessNowAvailable;
    EXPECT_EQ(round.Bullet.Visible, expected.bullets);
    EXPECT_EQ(round.DynamiteTimer.Visible, expected.fuse);
    EXPECT_EQ(round.GuessNowButton.Visible, expected.guessNow);

    // A key pressed before the round is live shoots at nothing.
    game.Type("RZ");
    game.Step(10);
    EXPECT_EQ(round.RoundsEnded, endedBefore);
    EXPECT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
}

std::string CaseName(const testing::TestParamInfo<CarryOver::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_then_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(LeftInTheMiddle, CarryOver,
                         testing::Combine(testing::ValuesIn(kLeftIn), testing::ValuesIn(kNextGame)),
                         CaseName);

}  // namespace
