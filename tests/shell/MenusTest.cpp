// The screens around the rounds, through the real game: the two menus, the
// pause, the round's panel menu, the confirmations, the story link and the
// start of the topic writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "GameHarness.hpp"
#include "topics/BuiltInTopics.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// Aims at the middle, using the position and size the link has at the moment of the call. Nothing
// here checks that the link is visible or belongs to the current screen, which lets tests click
// links that must not react.
void ClickLink(GameHarness& game, const TGameLink& link) {
    game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

void HoverLink(GameHarness& game, const TGameLink& link) {
    game.MouseMove(link.Left + link.Width / 2, link.Top + link.Height / 2);
}

// A round as far as the shell is concerned: the main game scene.
void EnterRound(GameHarness& game, std::uint8_t mode = gmCareer) {
    // Mode and pause flag are set before the scene changes, so whatever runs on the change already
    // finds a running round of the right mode.
    game.Form().GameMode = mode;
    game.Form().Round->Paused = false;
    game.Form().GameScene.SetValue(gsMainGame);
    game.Step(2);
}

void WriteExecutable(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Removing first makes a new file, so a program or link already there under that name is
    // replaced and not written into.
    fs::remove(file);
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// The started program runs on its own; wait (a bounded while) for its mark.
bool AppearsSoon(const fs::path& file) {
    // 500 waits of 10 ms, about five seconds at most; it ends as soon as the file is there.
    for (int i = 0; i < 500 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

}  // namespace

TEST(Menus, MenuToSecondMenuAndBack) {
    GameHarness game;
    auto& form = game.Form();
    ASSERT_EQ(game.Scene(), gsMenu);
    ClickLink(game, form.Area<TMenuArea>().PlayNowLink);
    EXPECT_EQ(game.Scene(), gsSecondMenu);
    EXPECT_EQ(form.BackgroundPicture->FileName(), "Menu.dat");
    // Lets the new screen be drawn a few times, so that errors raised while drawing are among the
    // messages checked at the end.
    game.Step(3);
    ClickLink(game, form.Area<TMenuArea>().Menu2BackLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    game.Step(3);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Menus, SecondMenuChoosesTheGameMode) {
    struct Case {
        // A function and not a reference, because the table is built before any game exists and
        // each row gets a game of its own.
        TGameLink& (*link)(TGame&);
        std::uint8_t mode;
        TGameSceneValues scene;
    };
    const Case cases[] = {
        {[](TGame& g) -> TGameLink& { return g.Area<TLastBulletArea>().LastBulletLink; },
         gmLastBullet, gsLastBulletTopicSel},
        {[](TGame& g) -> TGameLink& { return g.Area<TSingleArea>().SinglePlayerModeLink; },
         gmSinglePlayer, gsSingleTopicSel},
        {[](TGame& g) -> TGameLink& { return g.Area<TVersusArea>().VersusLink; },
         gmVersusComputer, gsVsCharacterSel}};
    for (const auto& c : cases) {
        GameHarness game;
        game.Form().GameScene.SetValue(gsSecondMenu);
        ClickLink(game, c.link(game.Form()));
        EXPECT_EQ(game.Form().GameMode, c.mode);
        EXPECT_EQ(game.Scene(), c.scene);
    }
}

TEST(Menus, LinkHoverSoundPlaysOnceOnEntering) {
    GameHarness game;
    auto& link = game.Form().Area<TMenuArea>().PlayNowLink;
    // Drops what was played while the game started, so the counts below begin at zero.
    game.Sounds().Forget();
    HoverLink(game, link);
    // These moves stay on the link after it was entered, so they must not play the sound again.
    // Only leaving it, as the move to 5, 5 does, makes the next entry count.
    game.MouseMove(link.Left + 2, link.Top + 2);
    game.MouseMove(link.Left + link.Width, link.Top + link.Height);
    EXPECT_EQ(game.Sounds().CountPlayed("Tik"), 1);
    game.MouseMove(5, 5);
    HoverLink(game, link);
    EXPECT_EQ(game.Sounds().CountPlayed("Tik"), 2);
}

TEST(Menus, CursorIsTheHandOnlyOverALink) {
    GameHarness game;
    EXPECT_FALSE(game.HandCursor());
    HoverLink(game, game.Form().Area<TMenuArea>().OptionsLink);
    EXPECT_TRUE(game.HandCursor());
    game.MouseMove(5, 5);
    EXPECT_FALSE(game.HandCursor());
    // A link of another screen does not turn the cursor into the hand.
    HoverLink(game, game.Form().Round->PanelMenuLink);
    EXPECT_FALSE(game.HandCursor());
}

TEST(Menus, ClickUnderADialogDoesNotReachTheMenu) {
    GameHarness game;
    game.Form().GameScene.SetValue(gsUserSelect);
    game.Sounds().Forget();
    // Clicks where the links of the menu lie while the dialog is the current scene. A click
    // includes a move of the mouse, so the silence checked afterwards covers hovering as well.
    for (TGameLink* link : {&game.Form().Area<TMenuArea>().PlayNowLink, &game.Form().Area<TMenuArea>().OptionsLink,
                            &game.Form().Area<TMenuArea>().QuitLink, &game.Form().Area<TMenuArea>().HallOfFameLink}) {
        ClickLink(game, *link);
        EXPECT_EQ(game.Scene(), gsUserSelect) << link->ImageName;
    }
    EXPECT_TRUE(game.Sounds().Played.empty());
    EXPECT_FALSE(game.HandCursor());
}

TEST(Menus, QuitTheGameConfirmation) {
    GameHarness game;
    auto& form = game.Form();
    ClickLink(game, form.Area<TMenuArea>().QuitLink);
    ASSERT_EQ(game.Scene(), gsQuitProgConfirm);
    EXPECT_EQ(form.PanelPicture->FileName(), "QuitProgConfirm.dat");
    // Draws the confirmation before it is answered, so that a fault in its picture would be
    // reported too.
    game.Step(2);
    ClickLink(game, form.Area<TMenuArea>().QuitProgCancelLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_FALSE(game.Closed());
    // The question is asked a second time after the cancel, which shows that cancelling leaves the
    // link usable.
    ClickLink(game, form.Area<TMenuArea>().QuitLink);
    ClickLink(game, form.Area<TMenuArea>().QuitProgOKLink);
    EXPECT_TRUE(game.Closed());
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Menus, OptionsAndCreditsFromTheMenuReturnToTheMenu) {
    GameHarness game;
    auto& form = game.Form();
    ClickLink(game, form.Area<TMenuArea>().OptionsLink);
    ASSERT_EQ(game.Scene(), gsOptions);
    // Remembers where the options were opened from; it decides whether leaving them leads to the
    // menu or back into a round.
    EXPECT_FALSE(form.Area<TOptionsArea>().OptionsFromPanel);
    game.Step(2);
    ClickLink(game, form.Area<TOptionsArea>().CreditsLink);
    ASSERT_EQ(game.Scene(), gsCredits);
    EXPECT_EQ(form.PanelPicture->FileName(), "Credits.dat");
    game.Step(2);
    // Done leads straight to the menu, although the credits were opened from the options.
    ClickLink(game, form.Area<TOptionsArea>().CreditsDoneLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Pause, SpacePausesOnlyInARound) {
    GameHarness game;
    // In these scenes the key must change neither the scene nor the round's pause flag.
    for (TGameSceneValues scene : {gsMenu, gsSecondMenu, gsOptions}) {
        game.Form().GameScene.SetValue(scene);
        game.Type(" ");
        EXPECT_EQ(game.Scene(), scene);
        EXPECT_FALSE(game.Form().Round->Paused);
    }
    EnterRound(game);
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsPaused);
    EXPECT_TRUE(game.Form().Round->Paused);
    EXPECT_TRUE(game.Music().Paused());
    EXPECT_EQ(game.Form().PanelPicture->FileName(), "Black.dat");
    game.Step(2);
    // The same key ends the pause, and scene, flag and music have to change back together.
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_FALSE(game.Form().Round->Paused);
    EXPECT_FALSE(game.Music().Paused());
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Pause, LeavingTheRoundStopsItsLoopingSounds) {
    GameHarness game;
    EnterRound(game);
    game.Sounds().Forget();
    // The pause already counts as leaving the round. The test starts neither loop itself, so what
    // it checks is that a stop is asked for by name.
    game.Type(" ");
    const auto& stopped = game.Sounds().Stopped;
    for (const char* loop : {"DynamiteWick", "TimeUp"})
        EXPECT_NE(std::find(stopped.begin(), stopped.end(), loop), stopped.end()) << loop;
}

TEST(PanelMenu, BackReturnsToTheStateTheRoundWasIn) {
    struct Case {
        bool paused;
        TGameSceneValues back;
    };
    // Starts once from a running and once from a paused round, as the way back depends on it.
    for (const Case c : {Case{false, gsMainGame}, Case{true, gsPaused}}) {
        GameHarness game;
        auto& form = game.Form();
        EnterRound(game);
        if (c.paused) game.Type(" ");
        ClickLink(game, form.Round->PanelMenuLink);
        ASSERT_EQ(game.Scene(), gsPanelMenu);
        EXPECT_EQ(form.PanelPicture->FileName(), "GameMenu.dat");
        // Just one of the two links shows, the one that would change the state the round was in.
        EXPECT_EQ(form.Area<TPauseArea>().GameMenuPauseLink.Visible(), !c.paused);
        EXPECT_EQ(form.Area<TPauseArea>().GameMenuUnpauseLink.Visible(), c.paused);
        // The open panel holds the round and the music in both cases. The pause flag alone
        // therefore cannot tell the earlier state, which still has to come back on closing.
        EXPECT_TRUE(form.Round->Paused);
        EXPECT_TRUE(game.Music().Paused());
        game.Step(3);
        ClickLink(game, form.Area<TPauseArea>().GameMenuBackLink);
        EXPECT_EQ(game.Scene(), c.back);
        EXPECT_EQ(form.Round->Paused, c.paused);
        EXPECT_EQ(game.Music().Paused(), c.paused);
        game.Step(2);
        EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
    }
}

TEST(PanelMenu, PauseAndUnpauseLinks) {
    GameHarness game;
    auto& form = game.Form();
    EnterRound(game);
    ClickLink(game, form.Round->PanelMenuLink);
    // The round was running when the panel opened, so this link changes the result: closing the
    // panel now leads to the pause and not back to play.
    ClickLink(game, form.Area<TPauseArea>().GameMenuPauseLink);
    EXPECT_EQ(game.Scene(), gsPaused);
    EXPECT_TRUE(form.Round->Paused);
    game.Step(2);
    ClickLink(game, form.Round->PanelMenuLink);
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    // The opposite way: opened from the pause, the panel now leads back to the running round.
    ClickLink(game, form.Area<TPauseArea>().GameMenuUnpauseLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_FALSE(form.Round->Paused);
    EXPECT_FALSE(game.Music().Paused());
}

TEST(PanelMenu, OptionsAndCreditsReturnToTheRound) {
    for (bool paused : {false, true}) {
        GameHarness game;
        auto& form = game.Form();
        EnterRound(game);
        if (paused) game.Type(" ");
        ClickLink(game, form.Round->PanelMenuLink);
        ClickLink(game, form.Area<TPauseArea>().GameMenuOptionsLink);
        ASSERT_EQ(game.Scene(), gsOptions);
        EXPECT_TRUE(form.Area<TOptionsArea>().OptionsFromPanel);
        game.Step(2);
        ClickLink(game, form.Area<TOptionsArea>().OptionsDoneLink);
        // Done skips the panel and goes to the state from before it was opened, so the panel has
        // to be opened anew for the second half.
        EXPECT_EQ(game.Scene(), paused ? gsPaused : gsMainGame);

        ClickLink(game, form.Round->PanelMenuLink);
        ClickLink(game, form.Area<TPauseArea>().GameMenuOptionsLink);
        // The credits are one screen further from the round, yet leaving them must still find the
        // way back to it and not to the menu.
        ClickLink(game, form.Area<TOptionsArea>().CreditsLink);
        ASSERT_EQ(game.Scene(), gsCredits);
        game.Step(2);
        ClickLink(game, form.Area<TOptionsArea>().CreditsDoneLink);
        EXPECT_EQ(game.Scene(), paused ? gsPaused : gsMainGame);
        EXPECT_EQ(form.Round->Paused, paused);
        EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
    }
}

TEST(PanelMenu, QuitConfirmation) {
    struct Case {
        std::uint8_t mode;
        const char* panel;
    };
    // The career has a confirmation picture of its own; the single player mode stands for the
    // common one.
    for (const Case c : {Case{gmCareer, "QuitConfirmCareer.dat"}, Case{gmSinglePlayer, "QuitConfirm.dat"}}) {
        GameHarness game;
        auto& form = game.Form();
        EnterRound(game, c.mode);
        ClickLink(game, form.Round->PanelMenuLink);
        ClickLink(game, form.Area<TPauseArea>().GameMenuQuitLink);
        ASSERT_EQ(game.Scene(), gsQuitConfirm);
        EXPECT_EQ(form.PanelPicture->FileName(), c.panel);
        game.Step(2);
        // Cancelling does not return to the panel but resumes the round, which was running before.
        ClickLink(game, form.Area<TPauseArea>().QuitCancelLink);
        EXPECT_EQ(game.Scene(), gsMainGame);
        EXPECT_FALSE(form.Round->Paused);

        ClickLink(game, form.Round->PanelMenuLink);
        ClickLink(game, form.Area<TPauseArea>().GameMenuQuitLink);
        ClickLink(game, form.Area<TPauseArea>().QuitOKLink);
        EXPECT_EQ(game.Scene(), gsMenu);
        EXPECT_EQ(game.Music().CurrentTrack(), mtMenu);
        // The panel had paused the music, so going to the menu must both change the track and end
        // the pause.
        EXPECT_FALSE(game.Music().Paused());
        // This confirmation gives up only the round; the program stays open.
        EXPECT_FALSE(game.Closed());
        EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
    }
}

TEST(PanelMenu, FocusLossInARoundPausesAndStaysPaused) {
    GameHarness game;
    EnterRound(game);
    game.FocusLost();
    EXPECT_EQ(game.Scene(), gsPaused);
    // Getting the focus back does not resume the round, so the player is not thrown into play by
    // switching windows.
    game.FocusGained();
    EXPECT_EQ(game.Scene(), gsPaused);
    EXPECT_TRUE(game.Music().Paused());
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(GuessButton, PressDragAndReleaseThroughTheRouting) {
    GameHarness game;
    auto& button = game.Form().Round->GuessNowButton;
    int clicks = 0;
    // Replaces the button's handler with a counter, so the click is counted without the game
    // acting on it.
    button.OnClick = [&](TSpecialGameButton&) { ++clicks; };
    EnterRound(game);
    game.MouseMove(button.Left + 5, button.Top + 5);
    EXPECT_TRUE(game.HandCursor());
    game.MouseDown(button.Left + 5, button.Top + 5);
    game.MouseMove(600, 100);
    EXPECT_FALSE(game.HandCursor());
    // The release happens away from the button, where the hand is already gone, and still
    // completes the click that began on it.
    game.MouseUp(600, 100);
    EXPECT_EQ(clicks, 1);
}

TEST(Story, ClickHereLinkComesBackAfterTenFrames) {
    GameHarness game;
    auto& form = game.Form();
    form.Area<TCareerArea>().ShowStoryPage(1);
    ASSERT_EQ(game.Scene(), gsStory);
    EXPECT_FALSE(form.Area<TCareerArea>().ClickHereLink.Visible());
    // Nine frames are not enough and the tenth brings the link, which pins the delay exactly.
    // Showing another page hides it and starts over.
    game.Step(9);
    EXPECT_FALSE(form.Area<TCareerArea>().ClickHereLink.Visible());
    game.Step(1);
    EXPECT_TRUE(form.Area<TCareerArea>().ClickHereLink.Visible());
    form.Area<TCareerArea>().ShowStoryPage(2);
    EXPECT_FALSE(form.Area<TCareerArea>().ClickHereLink.Visible());
    EXPECT_EQ(form.BackgroundPicture->FileName(), "Story2.dat");
}

TEST(GameObjects, EveryLinkStandsWhereItBelongsWithItsPicturesSize) {
    GameHarness game;
    auto& form = game.Form();
    // Two click-here links: the career's pages and the game over each have one.
    ASSERT_EQ(form.AllLinks.size(), 78u);
    for (const TGameLink* link : form.AllLinks) {
        const ImageItem* item = form.Images.TryFindImage(link->ImageName);
        // Must stop here when the picture is unknown, as the next lines use the pointer.
        ASSERT_NE(item, nullptr) << link->ImageName;
        EXPECT_EQ(link->Width, ImageWidth(*item)) << link->ImageName;
        EXPECT_EQ(link->Height, ImageHeight(*item)) << link->ImageName;
        EXPECT_EQ(link->SFXPlayer, form.SFXPlayer);
    }
    // The check box is 50 pixels wider than its picture, so the area beside the box belongs to it
    // too.
    EXPECT_EQ(form.Area<TOptionsArea>().MusicCheckBox.Width, ImageWidth(form.Images.FindImage("CheckBox")) + 50);
    EXPECT_EQ(form.Round->GuessNowButton.Width, ImageWidth(form.Images.FindImage("GuessNowButton")));
    EXPECT_TRUE(form.Area<TCareerArea>().ContinueYesLink.NoInactiveImage);
    EXPECT_FALSE(form.Area<TPauseArea>().GameMenuUnpauseLink.Visible());
}

TEST(Quillbox, CancelLeavesTheGameAlone) {
    GameHarness game;
    // The answer has to be set before the call, because the question is asked and answered within
    // StartQuillbox.
    game.Messages().ConfirmAnswer = false;
    game.Form().StartQuillbox();
    // Stops the test if nothing was asked, since the next line reads the first question.
    ASSERT_EQ(game.Messages().Questions.size(), 1u);
    EXPECT_EQ(game.Messages().Questions[0], "Quit this game and run the Quillbox program?");
    EXPECT_FALSE(game.Closed());
    EXPECT_TRUE(game.Messages().Errors.empty());
}

TEST(Quillbox, YesStartsTheProgramAndClosesTheGame) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) {
        // Stands in for the real program and leaves a file beside itself as proof that it ran.
        WriteExecutable(f / "TOPIC" / "Quillbox", "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    };
    GameHarness game(o);
    game.Messages().ConfirmAnswer = true;
    game.Form().GameScene.SetValue(gsSingleTopicSel);
    // The way to Quillbox shows with the player's own topics.
    game.Form().Area<TTopicArea>().Browser.Category.SetCategoryIdx(kMyTopicsCategory);
    // Goes through the link and not StartQuillbox, so the link's connection to the program is
    // covered as well.
    ClickLink(game, game.Form().Area<TTopicArea>().MakeTopicLink);
    EXPECT_TRUE(game.Closed());
    EXPECT_TRUE(AppearsSoon(game.GameFolder() / "TOPIC" / "started"));
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST(Quillbox, AProgramThatCannotStartIsReportedAndTheGameStays) {
    HarnessOptions o;
    // With the program gone, the start has to fail even though the player agreed to it.
    o.Prepare = [](const fs::path& f) { fs::remove(f / "TOPIC" / "Quillbox"); };
    GameHarness game(o);
    game.Messages().ConfirmAnswer = true;
    game.Form().StartQuillbox();
    // The game may close only after the program has started; otherwise the player would be left
    // with neither.
    EXPECT_FALSE(game.Closed());
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("Quillbox"), std::string::npos);
}

TEST(Sounds, TheRoundsPlaceIsHeardTenSecondsIntoTheRound) {
    GameHarness game;
    EnterRound(game);
    game.Sounds().Forget();
    // Counting the two steps of EnterRound, the round is 302 frames old after this and still
    // silent. The sound has to come within the next ten, which fits ten seconds at about 30 frames
    // a second.
    game.Step(300);
    EXPECT_TRUE(game.Sounds().Played.empty());
    game.Step(10);
    ASSERT_EQ(game.Sounds().Played.size(), 1u);
    const std::string& ambient = game.Sounds().Played[0];
    // Either of two sounds is accepted, and the last check makes sure that the one chosen is
    // really loaded.
    EXPECT_TRUE(ambient == "Horse" || ambient == "Train1") << ambient;
    EXPECT_TRUE(game.Form().SFXPlayer->HasSound(ambient));
}

TEST(Sounds, TheOptionsSetMuteAndVolume) {
    struct Case {
        bool sound;
        int position, volume;
    };
    // One game serves all cases, so each call of ApplyOptions must fully replace what the one
    // before had set.
    GameHarness game;
    EXPECT_EQ(game.Form().SFXPlayer, &game.Sounds());
    // The position runs up to 7 and becomes a percentage: 1 * 100 / 7 gives 14 and 4 * 100 / 7
    // gives 57. The muted case keeps its volume of 14, so muting and volume are independent.
    for (const Case c : {Case{true, 7, 100}, Case{false, 1, 14}, Case{true, 4, 57}}) {
        game.Form().Options.Sound = c.sound;
        game.Form().Options.SFXVolume = c.position;
        game.Form().ApplyOptions();
        EXPECT_EQ(game.Sounds().Mute, !c.sound);
        EXPECT_EQ(game.Sounds().Volume, c.volume) << c.position;
        // Muting does not unload the sounds, so they are there when it is switched off again.
        EXPECT_TRUE(game.Sounds().HasSound("Tik"));
    }
}
