// The versus selection: the two kinds of match, the choosers and their keys,
// and the Start link with and without a chosen topic.

#include <gtest/gtest.h>

#include "VersusKit.hpp"
#include "round/PlaceLayout.hpp"
#include "topics/BuiltInTopics.hpp"

using namespace sagerun;
using namespace sagerun::versustest;

TEST(VersusSelection, ChallengersFirstThenTheGunslingersOfTwoPlayers) {
    GameHarness game;
    EnterSelection(game);
    TVersusArea& versus = Versus(game);
    EXPECT_EQ(game.Form().GameMode, gmVersusComputer);
    EXPECT_EQ(BackgroundName(game), "CharSelComp.dat");
    EXPECT_TRUE(versus.Challengers.Visible);
    EXPECT_FALSE(versus.Characters.Visible);
    EXPECT_EQ(versus.Challengers.CharType, TBanditTypes::bdMexican);
    // The arrow keys step through the challengers.
    game.KeyDown(SDLK_LEFT);
    EXPECT_EQ(versus.Challengers.CharType, TBanditTypes::bdBoss);
    game.KeyDown(SDLK_RIGHT);
    game.KeyDown(SDLK_RIGHT);
    EXPECT_EQ(versus.Challengers.CharType, TBanditTypes::bdIndian);
    // A click on the old-timer.
    game.Click(320, 260);
    EXPECT_EQ(versus.Challengers.CharType, TBanditTypes::bdOldman);
    // Three arrow steps and one click, each with its sound.
    EXPECT_EQ(game.Sounds().CountPlayed(snd::CharSelect), 4);

    // Two players: player 1 on the arrow keys, player 2 on the mouse.
    ClickLink(game, versus.VsHumanStillLink);
    EXPECT_EQ(game.Form().GameMode, gmVersusHuman);
    EXPECT_EQ(BackgroundName(game), "CharSelHuman.dat");
    EXPECT_TRUE(versus.VsHumanStillLink.Activated);
    EXPECT_FALSE(versus.VsCompStillLink.Activated);
    EXPECT_FALSE(versus.Challengers.Visible);
    EXPECT_TRUE(versus.Characters.Visible);
    EXPECT_EQ(versus.Characters.Player1CharType, TVersusCharTypes::chMexican);
    EXPECT_EQ(versus.Characters.Player2CharType, TVersusCharTypes::chRowdy);
    // The same key that moved the challengers now moves player 1, since the mode decides which
    // chooser gets the keys.
    game.KeyDown(SDLK_RIGHT);
    EXPECT_EQ(versus.Characters.Player1CharType, TVersusCharTypes::chIndian);
    game.Click(400, 250);  // player 2 takes the boss
    EXPECT_EQ(versus.Characters.Player2CharType, TVersusCharTypes::chBoss);
    // This spot belongs to the Indian, whom player 1 has just taken with the arrow key; the click
    // leaves player 2 on the boss and gives only the error sound.
    game.Click(220, 250);  // player 1's Hawk: refused
    EXPECT_EQ(versus.Characters.Player2CharType, TVersusCharTypes::chBoss);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::CharSelectError), 1);
    // The hand over a gunslinger.
    game.MouseMove(280, 250);
    EXPECT_TRUE(game.HandCursor());
    // A spot off the gunslingers has to bring the arrow back; otherwise the hand would stay from
    // the move before.
    game.MouseMove(600, 100);
    EXPECT_FALSE(game.HandCursor());

    // Back to the menu and in again: the kind of match is kept.
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsMenu);
    ClickLink(game, game.Form().Area<TMenuArea>().PlayNowLink);
    ClickLink(game, game.Form().Area<TVersusArea>().VersusLink);
    EXPECT_EQ(game.Form().GameMode, gmVersusHuman);
    EXPECT_TRUE(versus.Characters.Visible);
}

TEST(VersusSelection, StartWithoutATopicSaysSoAndComesBack) {
    GameHarness game;
    EnterSelection(game);
    // "My Topics" holds nothing here: no topic is chosen.
    game.Form().Area<TTopicArea>().Browser.Category.SetCategoryIdx(kMyTopicsCategory);
    ClickLink(game, Versus(game).StartVersusLink);
    EXPECT_EQ(game.Scene(), gsNoTopicMessage);
    game.Step(3);
    ClickLink(game, game.Form().Area<TTopicArea>().NoTopicOKLink);
    // OK leads back to the selection, not to the menu, so a topic can be chosen and Start tried
    // again.
    EXPECT_EQ(game.Scene(), gsVsCharacterSel);
}

// Each challenger fights at home: the place, the bar's pictures, who
// stands where; the player begins.
TEST(VersusSelection, EachChallengerFightsAtHome) {
    struct Case {
        TBanditTypes challenger;
        TBackgroundKind place;
        TVersusCharTypes picture;
    };
    const Case cases[] = {
        {TBanditTypes::bdOldman, TBackgroundKind::bgFancyBar, TVersusCharTypes::chOldman},
        {TBanditTypes::bdIndian, TBackgroundKind::bgIndianPlace, TVersusCharTypes::chIndian},
        {TBanditTypes::bdMexican, TBackgroundKind::bgOrdinaryBar, TVersusCharTypes::chMexican},
        {TBanditTypes::bdBoss, TBackgroundKind::bgLostTown, TVersusCharTypes::chBoss},
    };
    // One game serves all four cases, so each start also has to replace what the match before left
    // in the round and the duel area.
    GameHarness game;
    EnterSelection(game);
    // Chosen once; the topic stays set through all four matches.
    ChooseTopic(game);
    for (const Case& c : cases) {
        // The first case is already at the selection. Later ones come out of a running match, so
        // the scene is put to the menu by hand and the selection entered through the area's own
        // method.
        if (game.Scene() != gsVsCharacterSel) {
            game.Form().GameScene.SetValue(gsMenu);
            Versus(game).EnterSelection();
        }
        // Set directly, because the arrows and clicks have their own tests; only the value at the
        // moment of Start counts.
        Versus(game).Challengers.CharType = c.challenger;
        ClickLink(game, Versus(game).StartVersusLink);
        ASSERT_EQ(game.Scene(), gsMainGame);
        TRound& round = game.Round();
        // The expected positions come from the layout table, so moving a figure there needs no
        // change here. Only the hero's top, 160, is the same for all places.
        const TPlaceLayout& place = PlaceLayout(c.place);
        EXPECT_EQ(round.Place(), c.place);
        EXPECT_EQ(game.Music().CurrentTrack(), TrackOfKind(place.MusicKind));
        EXPECT_EQ(Duel(game).Challenger.BanditType(), c.challenger);
        EXPECT_TRUE(Duel(game).Challenger.Visible);
        EXPECT_EQ(Duel(game).Challenger.Left, place.ChallengerLeft);
        EXPECT_EQ(Duel(game).Challenger.Top, place.ChallengerTop);
        EXPECT_EQ(round.Rowdy->Left, place.DuelHeroLeft);
        EXPECT_EQ(round.Rowdy->Top, 160);
        // The marker stands 30 pixels right of the left edge of each figure: a challenger at 188
        // puts it at 218.
        EXPECT_EQ(Duel(game).TurnInfo.Left1(), place.ChallengerLeft + 30);
        EXPECT_EQ(Duel(game).TurnInfo.Left2(), place.DuelHeroLeft + 30);
        EXPECT_EQ(Duel(game).VersusBar.LeftCharPic, c.picture);
        EXPECT_EQ(Duel(game).VersusBar.RightCharPic, TVersusCharTypes::chRowdy);
        // What belongs to other kinds of round, and the figure shown at the selection, must not
        // stay on the screen in a duel.
        EXPECT_FALSE(round.Bullet.Visible);
        EXPECT_FALSE(round.DynamiteTimer.Visible);
        EXPECT_FALSE(Versus(game).LeftCharacter.Visible);
        // The turn, the keys and the meter are checked only once the round is live; before that
        // the opening is still running.
        ASSERT_TRUE(game.RunUntilLive());
        EXPECT_EQ(round.ActiveTurn, TActiveTurn::atRight);
        EXPECT_TRUE(round.Keyboard.Enabled);
        EXPECT_TRUE(Duel(game).TurnInfo.MeterRunning());
    }
    // The text after << is evaluated only when the check fails, so front() is called only on a
    // list that holds an error.
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

// The mine has no room for two gunslingers: a match between two players
// never offers it, the single player still does.
TEST(VersusSelection, TwoPlayersAreNotOfferedTheMine) {
    GameHarness game;
    EnterSelection(game);
    ClickLink(game, Versus(game).VsHumanStillLink);
    TLocationChooserArea& places = game.Form().Area<TLocationChooserArea>();
    // Slide positions are one higher than the values of the enum, hence the + 1.
    const int mine = int(TBackgroundKind::bgMine) + 1;
    // 14 steps are twice the seven in which a single player is sure to meet the mine below; both
    // directions are walked, since each has to skip it.
    for (int step = 0; step < 14; ++step) {
        ClickLink(game, places.LocationUpLink);
        EXPECT_NE(places.Slide.SlidePos(), mine);
    }
    for (int step = 0; step < 14; ++step) {
        ClickLink(game, places.LocationDownLink);
        EXPECT_NE(places.Slide.SlidePos(), mine);
    }
    // With the slide on random the match draws its own place, a second way to the mine that must
    // be barred as well. 200 draws make a rare hit likely to show.
    places.Slide.ResetToRandom();
    for (int draw = 0; draw < 200; ++draw)
        EXPECT_NE(Versus(game).HumanMatchPlace(), TBackgroundKind::bgMine);
    // The counter-check on the same slide: it proves that the mine exists at this position, and
    // that the limit is lifted once a single player starts.
    game.Form().GameScene.SetValue(gsMenu);
    game.Form().Area<TSingleArea>().StartSinglePlayer();
    bool mineOffered = false;
    for (int step = 0; step < 7; ++step) {
        ClickLink(game, places.LocationUpLink);
        // Keeps the hit once found, as the slide moves on afterwards.
        mineOffered = mineOffered || places.Slide.SlidePos() == mine;
    }
    EXPECT_TRUE(mineOffered);
}
