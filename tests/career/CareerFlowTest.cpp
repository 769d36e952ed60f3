// The career in the real game, from the menu: a new career through the
// story to the map and the first level, won and lost levels, the special
// levels reached from a save, the victory, and quitting and coming back.

#include <gtest/gtest.h>

#include <cstdlib>

#include "CareerTestKit.hpp"
#include "modes/duel/DuelArea.hpp"
#include "round/PlaceLayout.hpp"

using namespace sagerun;
using namespace sagerun::careertest;


TEST(Career, ANewCareerGoesThroughTheStoryToTheMapAndTheFirstLevel) {
    GameHarness game;
    TCareerArea& career = Career(game);
    ASSERT_TRUE(game.Form().Area<TCareerArea>().RowdysCareerLink.Enabled);
    ClickLink(game, game.Form().Area<TCareerArea>().RowdysCareerLink);
    ASSERT_EQ(game.Scene(), gsStory) << SceneName(game.Scene());  // no save: no question
    EXPECT_EQ(career.StoryPage, 1);
    if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES")) {
        game.Step(12);
        game.SaveFrame(fs::path(dir) / "story1.png");
    }
    NextStoryPage(game);
    EXPECT_EQ(career.StoryPage, 2);
    NextStoryPage(game);
    ASSERT_EQ(game.Scene(), gsMapTopicSel) << SceneName(game.Scene());
    EXPECT_FALSE(career.MapTopicCancelLink.Visible());  // a topic must be chosen
    game.Form().Area<TTopicArea>().SetChosenTopic(
        TRoundTopic{TTopicTypes::tpDefault, "Countries in Europe",
                    game.Form().Folders.defTopics / "Countries in Europe.lsd"});
    ClickLink(game, career.MapTopicOKLink);
    ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
    EXPECT_EQ(career.MapTopicCaption.Text(), "COUNTRIES IN EUROPE");
    EXPECT_EQ(career.Date.CurrentYear, 1859);
    EXPECT_GE(career.Date.CurrentMonth, 1);
    EXPECT_LE(career.Date.CurrentMonth, 4);
    EXPECT_EQ(career.Trail.DrawnCount(), 1);
    EXPECT_FALSE(fs::exists(SaveFile(game)));  // saved first after a won level
    game.Step(5);
    ClickLink(game, career.MapStartLink);
    ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
    EXPECT_EQ(&game.Form().Rules(), &career.NormalRules);
    EXPECT_EQ(game.Round().Place(), TBackgroundKind::bgVillage);
    EXPECT_EQ(career.Prizes->CoinScale.GoalScore, 40);
    EXPECT_EQ(game.Round().DynamiteTimer.Time, 400000);
    EXPECT_FALSE(game.Round().GuessNowButton.Visible);
    SendNarratorAway(game);
    EXPECT_TRUE(game.RunUntilLive());
}

TEST(Career, AWonLevelCountsItsResultsAndIsSavedOnTheWayToTheMap) {
    GameHarness game(SavedAt(2, 500));
    TCareerArea& career = Career(game);
    ContinueCareer(game);
    EXPECT_EQ(career.Trail.DrawnCount(), 4);
    EXPECT_EQ(career.MapMoney.Value(), 500);
    if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES")) {
        game.Step(3);
        game.SaveFrame(fs::path(dir) / "map.png");
    }
    ClickLink(game, career.MapStartLink);
    ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
    SendNarratorAway(game);
    ASSERT_TRUE(game.RunUntilLive());
    FillScale(game);
    const int bag = career.Prizes->CoinScale.Money();
    WinRounds(game, 1);
    // The results count up on the round's scene.
    bool counted = false;
    for (int frame = 0; frame < 3000 && game.Scene() == gsMainGame; ++frame) {
        game.Step();
        if (!counted && career.Results.Total.Target() > 0 && career.Results.Total.Value() > 20) {
            counted = true;
            if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES"))
                game.SaveFrame(fs::path(dir) / "stage-results.png");
        }
    }
    ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
    EXPECT_TRUE(counted);
    // Level 2: time bonus 22 (halves to even), one gun held: 10.
    EXPECT_EQ(career.Results.Total.Target(), 0);  // reset after banking
    EXPECT_EQ(career.Params.CurrentLevel, 3);
    EXPECT_GE(career.Params.MoneyCollected, 500 + bag + 22 + 10);
    const TGameSave save = ReadSave(game);
    EXPECT_EQ(save.Level, 3);
    EXPECT_EQ(save.Money, career.Params.MoneyCollected);
    EXPECT_EQ(save.TopicName, "ONE PHRASE");
    // The calendar moved on 30 to 46 days from 28 February 1860.
    EXPECT_EQ(save.DateYear, 1860);
    EXPECT_TRUE(save.DateMonth == 3 || save.DateMonth == 4);
    // The money counts up, then the links come back.
    EXPECT_FALSE(career.MapStartLink.Visible());
    game.Step(600);
    EXPECT_EQ(career.MapMoney.Value(), career.Params.MoneyCollected);
    EXPECT_TRUE(career.MapStartLink.Visible());
    EXPECT_EQ(career.Trail.DrawnCount(), 8);
}

TEST(Career, AFailedSaveIsToldAndTheMapStillComes) {
    GameHarness game(SavedAt(2));
    ContinueCareer(game);
    StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
    // The save's place is taken by a folder: no write can replace it.
    fs::remove(SaveFile(game));
    fs::create_directories(SaveFile(game) / "blocker");
    FillScale(game);
    WinRounds(game, 1);
    ASSERT_TRUE(game.RunUntilScene(gsMap, 3000)) << SceneName(game.Scene());
    EXPECT_FALSE(game.Messages().Errors.empty());
    // The next save point tries again.
    fs::remove_all(SaveFile(game));
    game.Step(600);
    StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
    FillScale(game);
    WinRounds(game, 1);
    ASSERT_TRUE(game.RunUntilScene(gsMap, 3000)) << SceneName(game.Scene());
    EXPECT_EQ(ReadSave(game).Level, 4);
}

TEST(Career, ALostLevelOffersARestartWhileRestartsAreLeft) {
    struct Case {
        int restarts;
        TGameSceneValues after;
    };
    for (const Case c : {Case{3, gsRestart}, Case{0, gsGameOver}}) {
        SCOPED_TRACE(c.restarts);
        GameHarness game(SavedAt(3, 700, c.restarts));
        TCareerArea& career = Career(game);
        const std::string saved = FileBytes(SaveFile(game));
        ContinueCareer(game);
        StartLevel(game);
        LoseLevel(game);
        ASSERT_TRUE(game.RunUntilScene(c.after, 1200));
        if (c.after == gsGameOver) {
            // The career is over: no save, the money in the hall of fame.
            EXPECT_FALSE(fs::exists(SaveFile(game)));
            EXPECT_EQ(game.Form().Area<TGameOverArea>().GameOverScore.Value(), 700);
            EXPECT_TRUE(InCareerTable(game, 700));
            continue;
        }
        // A restart is offered after every lost level and none is used up:
        // the save on disk is the one of the last won level, byte for byte.
        EXPECT_EQ(career.Params.RestartsLeft(), c.restarts);
        EXPECT_EQ(FileBytes(SaveFile(game)), saved);
        // Yes: back on the map before the same level, nothing banked.
        ClickLink(game, career.ContinueYesLink);
        ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
        EXPECT_EQ(career.Params.CurrentLevel, 3);
        EXPECT_EQ(career.Params.MoneyCollected, 700);
        StartLevel(game);
        LoseLevel(game);
        ASSERT_TRUE(game.RunUntilScene(gsRestart, 1200)) << SceneName(game.Scene());
        // No, and OK: the career ends.
        ClickLink(game, career.ContinueNoLink);
        ASSERT_EQ(game.Scene(), gsNoContinueConfirm) << SceneName(game.Scene());
        ClickLink(game, career.NoContinueCancelLink);
        ASSERT_EQ(game.Scene(), gsRestart) << SceneName(game.Scene());
        ClickLink(game, career.ContinueNoLink);
        ClickLink(game, career.NoContinueOKLink);
        EXPECT_EQ(game.Scene(), gsGameOver);
        EXPECT_FALSE(fs::exists(SaveFile(game)));
    }
}

// The special levels and the story levels reached from a save, by the level
// table: what the start link leads to and how the level is set up.
TEST(Career, EachKindOfLevelStartsFromTheMapWithItsRules) {
    struct Case {
        int level;
        TGameSceneValues first;  // the scene after the start link (a story, a conversation)
        TSubMode kind;
        TBackgroundKind place;
        int bullets;
    };
    using B = TBackgroundKind;
    const Case cases[] = {
        {6, gsStory, TSubMode::smNormal, B::bgOrdinaryBar, 6},
        {7, gsMainGame, TSubMode::smNormal, B::bgOrdinaryBar, 6},
        {10, gsChallengerConversation, TSubMode::smChallenger, B::bgOrdinaryBar, 0},
        {15, gsChallengerConversation, TSubMode::smLastBullet, B::bgMine, 1},
        {25, gsChallengerConversation, TSubMode::smChallenger, B::bgFancyBar, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameHarness game(SavedAt(c.level));
        TCareerArea& career = Career(game);
        ContinueCareer(game);
        EXPECT_EQ(career.Date.Text(), "February 28th, 1860");
        EXPECT_EQ(career.Trail.DrawnCount(), TMapProgress::TargetOfLevel(c.level));
        if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES"); dir && c.level == 25) {
            game.Step(3);
            game.SaveFrame(fs::path(dir) / "map-level25.png");
        }
        ClickLink(game, career.MapStartLink);
        ASSERT_EQ(game.Scene(), c.first);
        if (c.first == gsStory) {
            EXPECT_EQ(career.StoryPage, 3);
            NextStoryPage(game);
            ASSERT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
        }
        if (c.first == gsChallengerConversation)
            ASSERT_TRUE(game.RunUntilScene(gsMainGame, 1500)) << SceneName(game.Scene());
        else
            SendNarratorAway(game);
        EXPECT_EQ(career.CurrentSubMode, c.kind);
        EXPECT_EQ(game.Round().Place(), c.place);
        if (c.bullets) {
            EXPECT_EQ(game.Round().Bullet.MaxCount, c.bullets);
        }
        ASSERT_TRUE(game.RunUntilLive(900));
        switch (c.kind) {
            case TSubMode::smNormal:
                // Level 7 teaches the guess button: the keyboard waits for it.
                EXPECT_EQ(game.Round().Keyboard.Enabled, c.level != 7);
                EXPECT_EQ(game.Round().GuessNowArrow.Visible, c.level == 7);
                break;
            case TSubMode::smChallenger: {
                TDuelArea& duel = game.Form().Area<TDuelArea>();
                EXPECT_EQ(&game.Form().Rules(), &career.DuelRules);
                EXPECT_EQ(duel.Challenger.BanditType(), TCareerLevelData::DuelOpponent(c.place));
                EXPECT_EQ(duel.VersusBar.MaxDots, career.LevelData.ChallengerDotsNum);
                // The duellists stand where the place puts a duel.
                const TPlaceLayout& layout = PlaceLayout(c.place);
                EXPECT_EQ(game.Round().Rowdy->Left, layout.DuelHeroLeft);
                EXPECT_EQ(game.Round().Rowdy->Top, layout.DuelHeroTop);
                EXPECT_EQ(duel.Challenger.Left, layout.ChallengerLeft);
                EXPECT_EQ(duel.Challenger.Top, layout.ChallengerTop);
                // The player wins the duel: the reward, then the map.
                WinRounds(game);
                ASSERT_EQ(game.Scene(), gsMap) << SceneName(game.Scene());
                EXPECT_EQ(career.Params.CurrentLevel, c.level + 1);
                EXPECT_EQ(career.Params.MoneyCollected,
                          500 + kCareerLevelTable[std::size_t(c.level - 1)].Rewards);
                break;
            }
            case TSubMode::smLastBullet:
                EXPECT_EQ(&game.Form().Rules(), &career.LastBulletRules);
                EXPECT_TRUE(game.Form().Area<TLastBulletArea>().Showdown.Bandit.Visible);
                // How the bandit plays is told before the first round; Enter
                // takes the player back to it.
                ASSERT_EQ(game.Scene(), gsLastBulletHint) << SceneName(game.Scene());
                game.KeyDown(SDLK_RETURN);
                EXPECT_EQ(game.Scene(), gsMainGame) << SceneName(game.Scene());
                break;
        }
    }
}

TEST(Career, TheLastLevelWonShowsTheVictoryAndEntersTheHallOfFame) {
    GameHarness game(SavedAt(30, 6800));
    TCareerArea& career = Career(game);
    ContinueCareer(game);
    ClickLink(game, career.MapStartLink);
    ASSERT_TRUE(game.RunUntilScene(gsMainGame, 1500)) << SceneName(game.Scene());
    ASSERT_TRUE(game.RunUntilLive(900));
    WinRounds(game);
    ASSERT_EQ(game.Scene(), gsCareerVictory) << SceneName(game.Scene());
    EXPECT_FALSE(fs::exists(SaveFile(game)));
    EXPECT_EQ(career.Params.MoneyCollected, 6800 + 375);
    EXPECT_EQ(career.Params.VictoryPage(), 1);
    EXPECT_FALSE(career.ClickHereLink.Visible());
    // Five pictures, eight seconds apart; the last shows the rank.
    for (int page = 2; page <= 5; ++page) {
        game.Step(8000 / 33 + 2);
        EXPECT_EQ(career.Params.VictoryPage(), page);
    }
    ASSERT_TRUE(career.ClickHereLink.Visible());
    game.Step(3);
    if (const char* dir = std::getenv("SAGERUN_CAREER_CAPTURES"))
        game.SaveFrame(fs::path(dir) / "victory.png");
    EXPECT_EQ(TCareerLevelData::MoneyRank(career.Params.MoneyCollected), 1);
    ClickLink(game, career.ClickHereLink);
    EXPECT_EQ(game.Scene(), gsHallOfFame);
    EXPECT_TRUE(InCareerTable(game, 7175));
}

TEST(Career, QuittingMidCareerAndComingBackContinuesFromTheSave) {
    GameHarness game(SavedAt(4, 900));
    TCareerArea& career = Career(game);
    ContinueCareer(game);
    StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
    FillScale(game);
    WinRounds(game, 1);
    ASSERT_TRUE(game.RunUntilScene(gsMap, 3000)) << SceneName(game.Scene());
    const std::int32_t money = career.Params.MoneyCollected;
    const std::string date = career.Date.Text();
    // In the middle of the next level the game is closed.
    game.Step(600);
    StartLevel(game);
    ASSERT_TRUE(game.RunUntilLive());
    ASSERT_TRUE(game.Restart());
    TCareerArea& again = Career(game);
    ContinueCareer(game);
    EXPECT_EQ(again.Params.CurrentLevel, 5);
    EXPECT_EQ(again.Params.MoneyCollected, money);
    EXPECT_EQ(again.Date.Text(), date);
    EXPECT_EQ(again.MapTopicCaption.Text(), "ONE PHRASE");
    EXPECT_EQ(again.Trail.DrawnCount(), 14);
    ClickLink(game, again.MapStartLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(game.Round().Place(), TBackgroundKind::bgVillage);
}

TEST(Career, ANewCareerReplacesTheSaveOnlyAfterConfirming) {
    GameHarness game(SavedAt(12));
    TCareerArea& career = Career(game);
    ClickLink(game, game.Form().Area<TCareerArea>().RowdysCareerLink);
    ASSERT_EQ(game.Scene(), gsContinueCareerConfirm) << SceneName(game.Scene());
    ClickLink(game, career.StartNewCareerLink);
    ASSERT_EQ(game.Scene(), gsNewCareerConfirm) << SceneName(game.Scene());
    ClickLink(game, career.NewCareerCancelLink);
    ASSERT_EQ(game.Scene(), gsContinueCareerConfirm) << SceneName(game.Scene());
    EXPECT_TRUE(fs::exists(SaveFile(game)));
    ClickLink(game, career.StartNewCareerLink);
    ClickLink(game, career.NewCareerOKLink);
    EXPECT_EQ(game.Scene(), gsStory);
    EXPECT_EQ(career.StoryPage, 1);
    EXPECT_FALSE(fs::exists(SaveFile(game)));
    EXPECT_EQ(career.Params.CurrentLevel, 1);
}

// The barrel shot at the end of the last-bullet stage: the stage is won
// with applause and the victory music, and the panel menu can no longer
// throw it away while the reward counts.
TEST(Career, TheLastBulletStageWonIsCheeredAndCannotBeQuit) {
    GameHarness game(SavedAt(15));
    TCareerArea& career = Career(game);
    ContinueCareer(game);
    ClickLink(game, career.MapStartLink);
    ASSERT_TRUE(game.RunUntilScene(gsMainGame, 1500)) << SceneName(game.Scene());
    ASSERT_TRUE(game.RunUntilLive(900));
    ASSERT_TRUE(game.Round().PanelMenuLink.Enabled);
    game.Sounds().Forget();
    game.Music().PauseMusic();  // the Showtime stops the music
    career.LastBulletRules.BarrelHit(game.Round());
    EXPECT_FALSE(game.Round().PanelMenuLink.Enabled);
    EXPECT_EQ(game.Round().ScreenComment->Kind(), TScreenComment::ckYouWin);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::Applause), 1);
    EXPECT_EQ(game.Music().CurrentTrack(), int(TrackOfKind(mkScoring)));
    EXPECT_FALSE(game.Music().Paused());
}

// The career looks for its topic from the first category, whatever another
// mode left the browser on; "WELCOME BACK" has Esc back to the menu.
TEST(Career, TheCareerStartsFromTheFirstCategoryAndEscLeavesTheQuestion) {
    GameHarness game(SavedAt(3));
    ASSERT_TRUE(game.RunUntilScene(gsMenu));
    TTopicBrowser& browser = game.Form().Area<TTopicArea>().Browser;
    browser.ShowCategory(4);
    ClickLink(game, game.Form().Area<TCareerArea>().RowdysCareerLink);
    ASSERT_EQ(game.Scene(), gsContinueCareerConfirm);
    EXPECT_EQ(browser.Category.CategoryIdx(), 1);
    EXPECT_EQ(browser.List.CategoryIdx(), 1);
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsMenu) << SceneName(game.Scene());
}
