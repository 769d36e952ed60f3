// The scene holder, the scene-change handler, the frame handlers, focus and
// display modes, through the real game.

#include <gtest/gtest.h>

#include "GameHarness.hpp"
#include "shell/Display.hpp"
#include "shell/EventRouter.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

// Drives scene changes, frames, focus and display modes, mostly through a real game in a
// GameHarness. Writing a different value to GameScene raises a change event, and the form answers
// by loading the background or panel and choosing the music. The tests therefore set whatever that
// choice depends on, such as the mode, the place or the story page, before they write the scene.
// Writing the current scene raises nothing, so repeated visits pass through another scene first.
// Later tests step frames or send key, focus and window events and read the result from the same
// form.
TEST(SceneHolder, RaisesBeforeStoringAndOnlyOnChange) {
    TGameScene scene;
    std::vector<std::pair<int, int>> seen;
    int valueDuringEvent = -1;
    scene.OnChanged = [&](TGameScene& s, TGameSceneValues o, TGameSceneValues n) {
        // Keeps what a handler would read during the event. It is still the old scene, so a
        // handler has to take the new one from its last argument.
        valueDuringEvent = s.Value();
        seen.emplace_back(o, n);
    };
    scene.SetValue(gsMenu);  // already gsMenu
    EXPECT_TRUE(seen.empty());
    scene.SetValue(gsOptions);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(int(gsMenu), int(gsOptions)));
    EXPECT_EQ(valueDuringEvent, gsMenu);
    EXPECT_EQ(scene.Value(), gsOptions);
    EXPECT_STREQ(SceneName(gsQuitProgConfirm), "gsQuitProgConfirm");
}

TEST(SceneChange, WritingTheSameSceneDoesNothing) {
    GameHarness game;
    // The game may have started music on its way to the menu, so the count is compared with this
    // one and not with zero.
    const int starts = game.Music().Starts();
    // An emptied picture shows whether the handler ran: a reload would put a file name back.
    game.Form().BackgroundPicture->Clear();
    game.Form().GameScene.SetValue(gsMenu);
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "");
    EXPECT_EQ(game.Music().Starts(), starts);
}

TEST(SceneChange, LoadsEachScenesBackground) {
    struct Case {
        TGameSceneValues scene;
        const char* background;
    };
    const Case cases[] = {
        {gsSecondMenu, "Menu.dat"},         {gsMap, "Map.dat"},
        {gsMapTopicSel, "Map.dat"},         {gsGameOver, "GameOver.dat"},
        {gsHallOfFame, "HallOfFame.dat"},   {gsSingleTopicSel, "SingleTopicSel.dat"},
        {gsLastBulletTopicSel, "LBTopicSel.dat"}, {gsVsCharacterSel, "CharSelComp.dat"},
        {gsLastBulletWin, "LastBulletWin.dat"},   {gsRestart, "Restart.dat"},
    };
    GameHarness game;
    for (const auto& c : cases) {
        // Every case enters from the same scene, and the write that follows is a real change even
        // if the previous case used the same background.
        game.Form().GameScene.SetValue(gsOptions);
        game.Form().GameScene.SetValue(c.scene);
        EXPECT_EQ(game.Form().BackgroundPicture->FileName(), c.background) << SceneName(c.scene);
    }
    game.Form().GameScene.SetValue(gsMenu);
    // The flag is read during the scene change, so it has to be set before it. With it off, the
    // selection shows the picture for two humans and not the one from the table.
    game.Form().Area<TVersusArea>().VersusComputerChosen = false;
    game.Form().GameScene.SetValue(gsVsCharacterSel);
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "CharSelHuman.dat");
    for (int page = 1; page <= 7; ++page) {
        // A write of gsStory over gsStory would raise no event and leave the old page, so each
        // page is entered from the menu.
        game.Form().GameScene.SetValue(gsMenu);
        game.Form().Area<TCareerArea>().StoryPage = page;
        game.Form().GameScene.SetValue(gsStory);
        EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "Story" + std::to_string(page) + ".dat");
    }
    game.Form().GameScene.SetValue(gsChallengerConversation);
    // The conversation comes as a panel, so its picture is held by PanelPicture and not by
    // BackgroundPicture.
    EXPECT_EQ(game.Form().PanelPicture->FileName(), "Black.dat");
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(SceneChange, MusicOfEachScene) {
    struct Case {
        TGameSceneValues scene;
        int track;
    };
    // Neighbouring cases expect different tracks. As gsCredits keeps the music playing, a scene
    // that failed to choose its own would be caught with the track of the case before.
    const Case cases[] = {
        {gsStory, mtVictory},      {gsMap, mtStory},         {gsSingleTopicSel, mtMenu},
        {gsGameOver, mtGameOver},  {gsCareerVictory, mtVictory}, {gsRestart, mtGameOver},
        {gsLastBulletTopicSel, mtMenu},
    };
    GameHarness game;
    for (const auto& c : cases) {
        game.Form().GameScene.SetValue(gsCredits);  // keeps the music
        game.Form().GameScene.SetValue(c.scene);
        EXPECT_EQ(game.Music().CurrentTrack(), c.track) << SceneName(c.scene);
    }
}

TEST(SceneChange, RoundMusicFollowsThePlaceAndMode) {
    GameHarness game;
    auto& form = game.Form();
    form.GameMode = gmSinglePlayer;
    form.Round->Background.SetKind(TBackgroundKind::bgIndianPlace);
    form.GameScene.SetValue(gsMainGame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtGame4);
    form.GameScene.SetValue(gsMenu);
    form.GameMode = gmCareer;
    // The place is still the Indian one, so the change from mtGame4 to mtGame5 comes from the
    // challenger mode alone.
    form.Area<TCareerArea>().CurrentSubMode = TSubMode::smChallenger;
    form.GameScene.SetValue(gsMainGame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtGame5);
    form.GameScene.SetValue(gsMenu);
    form.GameMode = gmLastBullet;
    form.GameScene.SetValue(gsMainGame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtLastBullet);
    // Puts a known track on first; the versus round must then leave mtGameOver playing.
    form.GameScene.SetValue(gsGameOver);
    form.GameMode = gmVersusComputer;
    form.GameScene.SetValue(gsMainGame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtGameOver);  // the versus start chooses
}

TEST(SceneChange, HallOfFameKeepsTheVictoryMusicAfterACareer) {
    GameHarness game;
    auto& form = game.Form();
    form.GameScene.SetValue(gsCareerVictory);
    form.Area<THallOfFameArea>().HallOfFameCaller = 18;
    form.GameScene.SetValue(gsHallOfFame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtVictory);
    form.GameScene.SetValue(gsMenu);
    // Goes through the victory again, so that both halves start with its music and only the caller
    // differs: 18 keeps it, 1 changes to the menu's.
    form.GameScene.SetValue(gsCareerVictory);
    form.Area<THallOfFameArea>().HallOfFameCaller = 1;
    form.GameScene.SetValue(gsHallOfFame);
    EXPECT_EQ(game.Music().CurrentTrack(), mtMenu);
}

TEST(SceneChange, MissingBackgroundIsToldOnceAndTheSceneStillChanges) {
    HarnessOptions o;
    // Takes the file out of the harness's own data folder, so the load fails in a real way.
    o.Prepare = [](const fs::path& f) { fs::remove(f / "DATA" / "GameOver.dat"); };
    GameHarness game(o);
    game.Step();
    // The pixel must have a colour now, or the check for black further down would prove nothing.
    ASSERT_NE(game.PixelAt(2, 2), 0u);  // the menu picture
    game.Form().Guarded([&] { game.Form().GameScene.SetValue(gsGameOver); });
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("GameOver.dat"), std::string::npos);
    // The whole scene change ran: the scene and its music.
    EXPECT_EQ(game.Scene(), gsGameOver);
    EXPECT_EQ(game.Music().CurrentTrack(), mtGameOver);
    game.Step(5);
    // One frame before the change and five after it: the missing picture costs no frame.
    EXPECT_EQ(game.Form().FramesDrawn, 6);
    EXPECT_EQ(game.PixelAt(2, 2), 0u);  // drawn on black, without the picture
    // Coming back to the scene tells nothing new.
    game.Form().GameScene.SetValue(gsMenu);
    // This time without Guarded, so an exception thrown by the second visit would fail the test.
    game.Form().GameScene.SetValue(gsGameOver);
    game.Step(5);
    EXPECT_EQ(game.Messages().Errors.size(), 1u);
}

// A panel that cannot be loaded is told once and left out; its scene comes
// and its links still lead on.
TEST(SceneChange, MissingPanelIsToldOnceAndItsLinksStillWork) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) { fs::remove(f / "DATA" / "QuitConfirm.dat"); };
    GameHarness game(o);
    game.StartRound();
    // The confirmation is opened from the panel menu, the way it is reached in play, so that
    // Cancel has a scene to go back to.
    game.Form().GameScene.SetValue(gsPanelMenu);
    game.Step();
    game.Form().Guarded([&] { game.Form().GameScene.SetValue(gsQuitConfirm); });
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("QuitConfirm.dat"), std::string::npos);
    EXPECT_EQ(game.Scene(), gsQuitConfirm);
    game.Step(3);
    game.KeyDown(SDLK_ESCAPE);  // Cancel: back to the panel menu
    EXPECT_NE(game.Scene(), gsQuitConfirm);
    // A second visit has to try the missing panel again without telling it again.
    game.Form().GameScene.SetValue(gsQuitConfirm);
    game.Step(3);
    EXPECT_EQ(game.Messages().Errors.size(), 1u);
}

TEST(Frames, DialogOverTheMenuKeepsTheMenuAnimated) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsQuitProgConfirm);
    const int before = game.Form().Area<TMenuArea>().MenuRowdyEyes.Position();
    game.Step(4);
    // The eyes move on by one position per frame, even though the dialog is the current scene.
    EXPECT_EQ(game.Form().Area<TMenuArea>().MenuRowdyEyes.Position(), before + 4);
}

TEST(Frames, ASkippedFrameAdvancesNothing) {
    GameHarness game;
    auto& form = game.Form();
    form.GameScene.SetValue(gsMainGame);
    form.Round->BackgroundQuake->Start();
    form.Surface->SetCanDraw(false);
    // More frames than the quake lasts, as the 26 drawn ones below end it. If skipped frames
    // counted, it would be over by now.
    game.Step(40);
    EXPECT_TRUE(form.Round->BackgroundQuake->Shaking);
    EXPECT_EQ(form.FramesDrawn, 0);
    form.Surface->SetCanDraw(true);
    game.Step(26);
    EXPECT_FALSE(form.Round->BackgroundQuake->Shaking);
}

TEST(Focus, LosingItInARoundPausesTheRound) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsMainGame);
    game.FocusLost();
    EXPECT_EQ(game.Scene(), gsPaused);
    EXPECT_TRUE(game.Form().Round->Paused);
    EXPECT_TRUE(game.Music().Paused());
    EXPECT_EQ(game.Form().PanelPicture->FileName(), "Black.dat");
    game.FocusGained();
    // Getting the focus back does not resume the round or its music, unlike in the menu, where the
    // next test sees the music go on.
    EXPECT_EQ(game.Scene(), gsPaused);
    EXPECT_TRUE(game.Music().Paused());
}

TEST(Focus, InTheMenuOnlyTheMusicPauses) {
    GameHarness game;
    game.FocusLost();
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_TRUE(game.Music().Paused());
    game.FocusGained();
    EXPECT_FALSE(game.Music().Paused());
}

TEST(Display, AltEnterTogglesFullScreenEverywhere) {
    HarnessOptions o;
    // With a splash picture in place the game opens on gsSplash, so the switch is tried before the
    // menu is reached.
    o.Prepare = [](const fs::path& f) { fs::copy_file(f / "DATA" / "Map.dat", f / "fsdata" / "splash1.jpg"); };
    GameHarness game(o);
    ASSERT_EQ(game.Scene(), gsSplash);
    EXPECT_FALSE(game.Form().IsFullScreen());
    game.KeyDown(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(game.Form().IsFullScreen());
    // The option follows the window both ways, so the stored setting cannot drift from what is on
    // screen.
    EXPECT_TRUE(game.Form().Options.FullScreen);
    game.KeyDown(SDLK_RETURN, KMOD_RALT);
    EXPECT_FALSE(game.Form().IsFullScreen());
    EXPECT_FALSE(game.Form().Options.FullScreen);
    game.KeyDown(SDLK_RETURN);  // Enter alone does not switch
    EXPECT_FALSE(game.Form().IsFullScreen());
}

TEST(Display, MaximisingGoesFullScreenTenFramesLater) {
    GameHarness game;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MAXIMIZED;
    LoopState loop;
    // The event goes straight to the router; the switch itself happens later, while frames are
    // stepped.
    RouteEvent(e, game.Form(), nullptr, loop);
    // Nine frames must not be enough and the tenth must be, which pins the delay from both sides.
    game.Step(9);
    EXPECT_FALSE(game.Form().IsFullScreen());
    game.Step(1);
    EXPECT_TRUE(game.Form().IsFullScreen());
    EXPECT_TRUE(game.Form().Options.FullScreen);
}
