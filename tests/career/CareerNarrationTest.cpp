// The career's people speaking in the real game: the narrator who opens a
// level and whom the player sends away, the item the uncle hands over, the
// conversation before a special level, the closing words after the stage
// results, the lessons of the Guess Now level and of the barrel bandit, and
// the player's save read before the career is entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "CareerTestKit.hpp"
#include "modes/duel/DuelArea.hpp"

using namespace sagerun;
using namespace sagerun::careertest;

namespace {

// A save before `level` whose item slots hold `items` (slot 1 first).
HarnessOptions SavedWithItems(int level, std::vector<TItemIconKind> items) {
    HarnessOptions options = SavedAt(level);
    const auto saved = options.Prepare;
    options.Prepare = [saved, items](const fs::path& folder) {
        saved(folder);
        TGameSave save;
        save.SavePath = folder / "SAVE";
        ASSERT_EQ(save.LoadSave(kPlayer).Status, RecordStatus::Ok);
        for (int slot = 1; slot <= 5; ++slot)
            save.Item(slot) = std::size_t(slot - 1) < items.size() ? items[std::size_t(slot - 1)]
                                                                   : TItemIconKind::ikNone;
        ASSERT_EQ(save.WriteSave(kPlayer).Status, RecordStatus::Ok);
    };
    return options;
}

int Held(TCareerArea& career, TItemIconKind kind) {
    int n = 0;
    for (const TItemIcon& icon : career.Prizes->Icons) n += icon.Kind() == kind;
    return n;
}

// Steps until `done` holds; false when the frames run out.
template <class Done>
bool StepUntil(GameHarness& game, Done done, int limit = 900) {
    for (int f = 0; f < limit; ++f) {
        if (done()) return true;
        game.Step();
    }
    return done();
}

}  // namespace

TEST(CareerNarration, ALevelOpensWithItsNarratorAndAPressOfThePlayerSendsHimAway) {
    struct Press {
        const char* name;
        void (*press)(GameHarness&);
    };
    const Press presses[] = {
        {"click", [](GameHarness& g) { ClickTheSky(g); }},
        {"letter", [](GameHarness& g) { g.Type("q"); }},
        {"Esc", [](GameHarness& g) { g.KeyDown(SDLK_ESCAPE); }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        GameHarness game(SavedAt(2));
        TNarrationArea& story = Narration(game);
        TNarrator& uncle = story.LevelNarrator;
        ContinueCareer(game);
        const int roundsBefore = game.Round().RoundsStarted;
        ClickLink(game, Career(game).MapStartLink);
        ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
        EXPECT_EQ(uncle.Kind, TNarratorKind::nkUncle);
        EXPECT_EQ(story.LevelBalloon.Page(), 3);
        ASSERT_TRUE(StepUntil(game, [&] { return uncle.Phase() == 2; }, 40));
        EXPECT_EQ(uncle.X(), 460);
        EXPECT_EQ(story.LevelBalloon.Left, 285);
        // Settled but only just: the press is too early and changes nothing.
        p.press(game);
        EXPECT_EQ(uncle.Phase(), 2);
        game.Step(16);
        if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES"); dir && p.press == presses[0].press)
            game.SaveFrame(fs::path(dir) / "level-start-uncle.png");
        // He speaks over a waiting round: no phrase yet, the fuse still.
        EXPECT_EQ(game.Round().RoundsStarted, roundsBefore);
        EXPECT_EQ(game.Round().DynamiteTimer.Remaining(), game.Round().DynamiteTimer.Time);
        p.press(game);
        EXPECT_EQ(uncle.Phase(), 3);
        EXPECT_EQ(game.Scene(), gsMainGame) << "Esc has nothing else to do here";
        EXPECT_EQ(game.Round().RoundsStarted, roundsBefore + 1);
        ASSERT_TRUE(game.RunUntilLive());
        EXPECT_FALSE(uncle.IsShowing());
        EXPECT_FALSE(game.Round().DynamiteTimer.Paused);
        EXPECT_TRUE(game.Round().Keyboard.Enabled);
    }
}

// Who opens a level, with which page, and what the uncle hands over with
// it: never a second piece of a kind the player already holds.
TEST(CareerNarration, TheOpeningPageNamesItsNarratorAndItsGift) {
    using K = TItemIconKind;
    struct Case {
        int level;
        std::vector<K> held;
        TNarratorKind narrator;
        int page;
        K gift;
        int giftsHeld;  // pieces of the gift's kind after the page shows
    };
    const Case cases[] = {
        {2, {}, TNarratorKind::nkUncle, 3, K::ikGun, 1},
        {3, {K::ikNone, K::ikShotGun}, TNarratorKind::nkUncle, 5, K::ikShotGun, 1},
        {4, {K::ikGun, K::ikGun, K::ikShotGun, K::ikGun}, TNarratorKind::nkUncle, 7,
         K::ikDynamite, 1},
        {4, {K::ikGun, K::ikGun, K::ikShotGun, K::ikGun, K::ikGun}, TNarratorKind::nkUncle, 7,
         K::ikDynamite, 0},  // no free slot
        {8, {}, TNarratorKind::nkMexican, 15, K::ikNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameHarness game(SavedWithItems(c.level, c.held));
        TCareerArea& career = Career(game);
        TNarrationArea& story = Narration(game);
        ContinueCareer(game);
        ClickLink(game, career.MapStartLink);
        ASSERT_TRUE(story.LevelNarrator.IsShowing());
        EXPECT_EQ(story.LevelNarrator.Kind, c.narrator);
        EXPECT_EQ(story.LevelBalloon.Page(), c.page);
        const bool uncle = c.narrator == TNarratorKind::nkUncle;
        EXPECT_EQ(story.LevelBalloon.BalloonPointerDir, uncle ? TMoveDir::mdRight : TMoveDir::mdLeft);
        if (c.gift != K::ikNone) {
            EXPECT_EQ(Held(career, c.gift), c.giftsHeld);
        }
        if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES"); dir && c.level == 8) {
            game.Step(40);
            game.SaveFrame(fs::path(dir) / "level-start-opponent.png");
        }
    }
}

// Before a special level the opponent speaks and the hero answers; nothing
// the player does cuts it short, Esc goes back to the map, and the level
// follows the last word.
TEST(CareerNarration, ASpecialLevelIsOpenedByATalkBetweenTheOpponentAndTheHero) {
    struct Case {
        int level;
        TNarratorKind opponent;
        int opponentPage, heroPage;
    };
    const Case cases[] = {
        {10, TNarratorKind::nkMexican, 19, 20},
        {15, TNarratorKind::nkBarrel, 30, 31},
        {30, TNarratorKind::nkBoss, 63, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameHarness game(SavedAt(c.level));
        TCareerArea& career = Career(game);
        TNarrationArea& story = Narration(game);
        ContinueCareer(game);
        ClickLink(game, career.MapStartLink);
        ASSERT_EQ(game.Scene(), gsChallengerConversation) << SceneName(game.Scene());
        EXPECT_EQ(story.OpponentNarrator.Kind, c.opponent);
        EXPECT_EQ(story.OpponentBalloon.Page(), c.opponentPage);
        EXPECT_FALSE(game.Round().PanelMenuLink.Enabled);
        if (c.level == 10 && std::getenv("SAGERUN_CAREER_CAPTURES")) {
            game.Step(60);
            game.SaveFrame(fs::path(std::getenv("SAGERUN_CAREER_CAPTURES")) /
                           "conversation-opponent.png");
        }
        // Clicks and keys do not hurry anyone.
        ASSERT_TRUE(StepUntil(game, [&] { return story.OpponentNarrator.Phase() == 2; }, 60));
        game.Step(20);
        ClickTheSky(game);
        game.Type("a");
        game.KeyDown(SDLK_RETURN);
        EXPECT_EQ(story.OpponentNarrator.Phase(), 2);
        EXPECT_EQ(game.Scene(), gsChallengerConversation);
        ASSERT_TRUE(StepUntil(game, [&] { return story.HeroNarrator.IsShowing(); }));
        EXPECT_EQ(story.HeroNarrator.Kind, TNarratorKind::nkRowdy);
        EXPECT_EQ(story.HeroBalloon.Page(), c.heroPage);
        if (c.level == 10 && std::getenv("SAGERUN_CAREER_CAPTURES")) {
            game.Step(45);
            game.SaveFrame(fs::path(std::getenv("SAGERUN_CAREER_CAPTURES")) /
                           "conversation-hero.png");
        }
        if (c.level == 15) {
            // Esc: back on the map; the start link begins the talk anew.
            game.KeyDown(SDLK_ESCAPE);
            ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
            EXPECT_FALSE(story.HeroNarrator.IsShowing());
            EXPECT_TRUE(game.Round().PanelMenuLink.Enabled);
            ClickLink(game, career.MapStartLink);
            ASSERT_EQ(game.Scene(), gsChallengerConversation) << SceneName(game.Scene());
            EXPECT_EQ(story.OpponentBalloon.Page(), c.opponentPage);
        }
        ASSERT_TRUE(game.RunUntilScene(gsMainGame, 1500)) << SceneName(game.Scene());
        EXPECT_TRUE(game.Round().PanelMenuLink.Enabled);
        EXPECT_FALSE(story.LevelNarrator.IsShowing());
        EXPECT_EQ(career.CurrentSubMode, career.LevelData.SubMode);
    }
}

// A won duel ends with the opponent's closing page, told from the left.
TEST(CareerNarration, AWonDuelEndsWithTheOpponentsClosingWords) {
    GameHarness game(SavedAt(10));
    TNarrationArea& story = Narration(game);
    ContinueCareer(game);
    ClickLink(game, Career(game).MapStartLink);
    ASSERT_TRUE(game.RunUntilScene(gsMainGame, 1500)) << SceneName(game.Scene());
    std::vector<int> pages;
    int praiseCoins = 0;
    bool captured = false;
    WinRounds(game, 6000, [&] {
        praiseCoins = std::max(praiseCoins, Career(game).Prizes->PraiseCoins.ActiveCount());
        if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES");
            dir && !captured && Career(game).RewardsScore.Value() > 150) {
            captured = true;
            game.SaveFrame(fs::path(dir) / "duel-reward.png");
        }
        if (story.LevelNarrator.Phase() == 1 &&
            (pages.empty() || pages.back() != story.LevelBalloon.Page()))
            pages.push_back(story.LevelBalloon.Page());
    });
    ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
    EXPECT_EQ(pages, std::vector<int>{21});
    EXPECT_EQ(praiseCoins, 50) << "a long shower of praise coins";
    EXPECT_EQ(story.LevelNarrator.Kind, TNarratorKind::nkMexican);
    EXPECT_EQ(story.LevelNarrator.LeftEnd, 14);
}

// A full scale: the fuse runs empty while the bonus counts, the first two
// guests cheer until the total is in, and the level's narrator closes it.
TEST(CareerNarration, AWonLevelsResultsDrainTheFuseCheerAndEndWithClosingWords) {
    GameHarness game(SavedAt(8));
    TCareerArea& career = Career(game);
    TNarrationArea& story = Narration(game);
    TSceneryArea& scenery = game.Form().Area<TSceneryArea>();
    ContinueCareer(game);
    StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
    FillScale(game);
    WinRounds(game, 1);
    ASSERT_TRUE(StepUntil(game, [&] { return career.Results.TimeBonus.Target() > 0; }, 600));
    int cheering = 0;
    for (const std::size_t seat : {std::size_t(0), std::size_t(1)})
        cheering += scenery.Guests[seat].Mode() == TGuest::gmCheeringOn;
    EXPECT_EQ(cheering, 1) << "the bar's left guest keeps cheering";
    // 800 s of fuse, 10 s a frame: gone in 80 frames, and no time-up.
    const TDynamiteTimer& fuse = game.Round().DynamiteTimer;
    EXPECT_TRUE(fuse.Emptying());
    EXPECT_TRUE(StepUntil(game, [&] { return fuse.Remaining() == 0; }, 85));
    EXPECT_FALSE(fuse.Emptying());
    EXPECT_NE(game.Round().EndedBy(), TRoundEnd::reTimeUp);
    ASSERT_TRUE(StepUntil(game, [&] { return story.LevelNarrator.IsShowing(); }, 1500));
    EXPECT_EQ(story.LevelBalloon.Page(), 16);
    EXPECT_EQ(story.LevelNarrator.LastNarrationKind, TNarrationKind::nrLevelEnding);
    for (const TGuest& guest : scenery.Guests) EXPECT_NE(guest.Mode(), TGuest::gmCheeringOn);
    // The last clicks of the level do not throw his words away.
    game.Step(20);
    ClickTheSky(game);
    EXPECT_TRUE(story.LevelNarrator.IsShowing());
    EXPECT_EQ(career.Params.CurrentLevel, 8) << "banked only when he goes";
    ASSERT_TRUE(game.RunUntilScene(gsMap, 600)) << SceneName(game.Scene());
    EXPECT_EQ(career.Params.CurrentLevel, 9);
}

// The Guess Now lesson: the keyboard waits for the button, the answer is
// shown in the hint, and whatever the player does with the guess, the
// keyboard works again afterwards.
TEST(CareerNarration, TheGuessNowLessonGivesTheKeyboardBackAfterTheGuess) {
    struct Case {
        const char* name;
        bool wrongGuess;  // else cancelled
        int bulletsSpent;
    };
    for (const Case c : {Case{"wrong guess", true, 2}, Case{"cancelled", false, 0}}) {
        SCOPED_TRACE(c.name);
        GameHarness game(SavedAt(7));
        TCareerArea& career = Career(game);
        TRound& round = game.Round();
        ContinueCareer(game);
        StartLevel(game);
        ASSERT_TRUE(game.RunUntilLive());
        EXPECT_EQ(round.Bottles->AssignedWordUp(), "SAGERUN");
        EXPECT_EQ(round.Bottles->AssignedWordBottom(), "NEW HANGMAN GAME");
        EXPECT_EQ(round.TopicCaption.Text(), "[ TUTORIAL ]");
        EXPECT_LE(round.Bottles->StandingCount(), 20);
        EXPECT_FALSE(round.Keyboard.Enabled);
        EXPECT_TRUE(round.GuessNowArrow.Visible);
        // A letter that still stands (the dropped bottles' letters are used).
        const char standing = round.Bottles->StandingLetters().at(0);
        game.Type(std::string(1, char(standing - 'A' + 'a')));
        EXPECT_EQ(round.Keyboard.KeyState(standing), TKeyboard::ksFree) << "no letter yet";
        const int bullets = round.Bullet.BulletsLeft;
        game.KeyDown(SDLK_F12);
        ASSERT_EQ(game.Scene(), gsGuessNow) << SceneName(game.Scene());
        EXPECT_TRUE(career.Params.HintGuessNowButtonPushed);
        EXPECT_FALSE(round.GuessNowArrow.Visible);
        if (c.wrongGuess) {
            for (int n = 0; n < 21; ++n) game.KeyDown(SDLK_x);
            game.KeyDown(SDLK_RETURN);
        } else {
            game.KeyDown(SDLK_ESCAPE);
        }
        ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
        EXPECT_TRUE(career.Params.HintGuessNowInfoShowed);
        EXPECT_EQ(round.Bullet.BulletsLeft, bullets - c.bulletsSpent);
        EXPECT_TRUE(round.Keyboard.Enabled);
        game.Step(2);
        game.Type("g");
        game.Step(15);
        EXPECT_EQ(round.Keyboard.KeyState('G'), TKeyboard::ksUsed) << "typing works again";
    }
}

// The player's save sets the level data up before the career is entered; a
// damaged one is set aside and told once, at start-up.
TEST(CareerNarration, ThePlayersSaveIsReadAtStartUp) {
    struct Case {
        const char* name;
        HarnessOptions options;
        int level;
        bool told;
    };
    HarnessOptions damaged;
    damaged.Prepare = [](const fs::path& folder) {
        fs::create_directories(folder / "SAVE");
        std::ofstream(folder / "SAVE" / "TESTER.sav") << "short";
    };
    const Case cases[] = {
        {"saved at 12", SavedAt(12), 12, false},
        {"no save", HarnessOptions{}, 1, false},
        {"damaged", damaged, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game(c.options);
        EXPECT_EQ(Career(game).LevelData.CurrentLevel(), c.level);
        EXPECT_EQ(game.Messages().Errors.size(), c.told ? 1u : 0u);
        EXPECT_EQ(fs::exists(SaveFile(game).string() + ".bad"), c.told);
        // Entering the career tells nothing more; without a usable save a
        // new career begins.
        ClickLink(game, game.Form().Area<TCareerArea>().RowdysCareerLink);
        EXPECT_EQ(game.Messages().Errors.size(), c.told ? 1u : 0u);
        EXPECT_EQ(game.Scene(), c.level > 1 ? gsContinueCareerConfirm : gsStory);
    }
}

TEST(CareerNarration, AnotherPlayersSaveIsReadWhenHeIsChosen) {
    HarnessOptions options;
    options.Players = {"TESTER", "BOB"};
    options.Prepare = [](const fs::path& folder) {
        TGameSave save;
        save.SavePath = folder / "SAVE";
        fs::create_directories(save.SavePath);
        save.Level = 20;
        ASSERT_EQ(save.WriteSave("BOB").Status, RecordStatus::Ok);
    };
    GameHarness game(options);
    TCareerArea& career = Career(game);
    EXPECT_EQ(career.LevelData.CurrentLevel(), 1);
    ClickLink(game, game.Form().Area<TMenuArea>().ChangePlayerLink);
    game.Click(100, 274 + 22 + 8);  // the second name
    game.KeyDown(SDLK_RETURN);
    ASSERT_EQ(game.Scene(), gsMenu) << SceneName(game.Scene());
    EXPECT_EQ(career.LevelData.CurrentLevel(), 20);
    EXPECT_EQ(career.LevelData.SubMode, TSubMode::smChallenger);
}
