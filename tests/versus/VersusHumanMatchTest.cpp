// Matches between two players through the real game: the coin toss, player
// 1 typing and player 2 clicking (each refused on the other's turn), a turn
// that times out, matches played to five, the winning scene and its tally.

#include <gtest/gtest.h>

#include <string>

#include "VersusKit.hpp"

using namespace sagerun;
using namespace sagerun::versustest;

namespace {

class VersusHumanMatch : public testing::Test {
   protected:
    void SetUp() override {
        EnterSelection(game);
        ClickLink(game, Versus(game).VsHumanStillLink);
        ChooseTopic(game);
    }

    TRound& Round() { return game.Round(); }
    TVersusCharacter& Character(TActiveTurn side) {
        return side == TActiveTurn::atLeft ? Versus(game).LeftCharacter
                                           : Versus(game).RightCharacter;
    }

    void StartAndTossTheCoin() {
        ClickLink(game, Versus(game).StartVersusLink);
        ASSERT_EQ(game.Scene(), gsMainGame);
        ASSERT_TRUE(StepUntil(game, [&] { return Round().RoundState() == TRoundState::rsLive; }));
    }

    // A side picks: player 1 types, player 2 clicks.
    void Pick(TActiveTurn side, char letter) {
        if (side == TActiveTurn::atLeft) {
            game.Type(std::string(1, letter));
        } else {
            const SDL_Point p = KeyCentre(letter);
            game.Click(p.x, p.y);
        }
    }

    bool Ready(TActiveTurn side) {
        TVersusCharacter& c = Character(side);
        return c.Pose() == TDuelist::poBreathing && c.PendingLetters().empty();
    }

    // Plays until the match is over: `winner` picks letters of the phrase on
    // his turns, the other side letters outside it.
    void PlayMatchWonBy(TActiveTurn winner) {
        for (int frame = 0; frame < 30000 && game.Scene() == gsMainGame; ++frame) {
            const TActiveTurn side = Round().ActiveTurn;
            if (Round().RoundState() == TRoundState::rsLive && Ready(side) &&
                Ready(OtherSide(side))) {
                const char c = side == winner ? StandingLetter(game) : FreeWrongLetter(game);
                if (c) Pick(side, c);
            }
            game.Step();
        }
        ASSERT_TRUE(StepUntil(game, [&] {
            return game.Scene() == gsVsHumanWinning;
        }, 400));
    }

    GameHarness game;
};

}  // namespace

TEST_F(VersusHumanMatch, TheCoinDecidesWhoBegins) {
    ClickLink(game, Versus(game).StartVersusLink);
    ASSERT_EQ(game.Scene(), gsMainGame);
    TTossCoin& coin = Versus(game).TossCoin;
    EXPECT_TRUE(coin.Visible);
    EXPECT_EQ(coin.Phase(), TTossCoin::tpRising);
    EXPECT_TRUE(Versus(game).LeftCharacter.Visible);
    EXPECT_FALSE(Round().Rowdy->Visible);
    EXPECT_FALSE(Duel(game).Challenger.Visible);
    EXPECT_EQ(Round().TopicCaption.Text(), "COUNTRIES IN EUROPE");
    EXPECT_EQ(coin.P1CharType, TVersusCharTypes::chMexican);
    EXPECT_EQ(coin.P2CharType, TVersusCharTypes::chRowdy);
    ASSERT_TRUE(StepUntil(game, [&] { return coin.Phase() == TTossCoin::tpGrounded; }));
    EXPECT_EQ(game.Sounds().CountPlayed(snd::TossCoin), 1);
    const TActiveTurn first = coin.Result() == 0 ? TActiveTurn::atLeft : TActiveTurn::atRight;
    EXPECT_EQ(Round().ActiveTurn, first);
    EXPECT_EQ(Versus(game).ActiveControl.IconFrame(), first == TActiveTurn::atLeft ? 0 : 1);
    EXPECT_FALSE(Duel(game).TurnInfo.MeterRunning());
    // The face shows for two seconds, then the round starts with that side.
    game.Step(59);
    EXPECT_EQ(Round().RoundsStarted, 0);
    game.Step(2);
    EXPECT_EQ(Round().RoundsStarted, 1);
    EXPECT_EQ(coin.Phase(), TTossCoin::tpIdle);
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_EQ(Round().ActiveTurn, first);
    EXPECT_TRUE(Round().Keyboard.Enabled);
    EXPECT_TRUE(Duel(game).TurnInfo.MeterRunning());
}

TEST_F(VersusHumanMatch, PlayerOneTypesAndPlayerTwoClicks) {
    StartAndTossTheCoin();
    TTurnInfo& turn = Duel(game).TurnInfo;
    TActiveControl& icon = Versus(game).ActiveControl;
    turn.SetActiveTurn(TActiveTurn::atLeft);
    EXPECT_EQ(icon.IconFrame(), 0);
    // Player 1's turn: a click on a key is refused, the icon blinks.
    const char hit = StandingLetter(game);
    const SDL_Point key = KeyCentre(hit);
    game.Click(key.x, key.y);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::NoBullet), 1);
    EXPECT_TRUE(icon.Blinking());
    EXPECT_EQ(Round().Keyboard.KeyState(hit), TKeyboard::ksFree);
    // His typed letter: his gunslinger shoots it, the bottles break at step 6.
    game.Step(35);
    game.Type(std::string(1, hit));
    EXPECT_EQ(Versus(game).LeftCharacter.Pose(), TDuelist::poShooting);
    EXPECT_EQ(Versus(game).RightCharacter.Pose(), TDuelist::poBreathing);
    EXPECT_TRUE(Round().Bottles->HasStandingLetter(hit));
    game.Step(6);
    EXPECT_FALSE(Round().Bottles->HasStandingLetter(hit));
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);  // a hit keeps the turn
    // A miss: an empty shot, and the turn passes to player 2 at once.
    game.Step(20);
    const char miss = FreeWrongLetter(game);
    game.Type(std::string(1, miss));
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    EXPECT_EQ(Round().ScreenComment->Kind(), TScreenComment::ckTurnRowdy);
    EXPECT_EQ(icon.IconFrame(), 1);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::MissedShot), 1);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::Reload), 1);
    // Player 2's turn: typing is refused, clicking shoots.
    game.Step(35);
    const char next = StandingLetter(game);
    game.Type(std::string(1, next));
    EXPECT_EQ(game.Sounds().CountPlayed(snd::NoBullet), 2);
    EXPECT_EQ(Round().Keyboard.KeyState(next), TKeyboard::ksFree);
    const SDL_Point p = KeyCentre(next);
    game.Click(p.x, p.y);
    EXPECT_EQ(Versus(game).RightCharacter.Pose(), TDuelist::poShooting);
    game.Step(7);
    EXPECT_FALSE(Round().Bottles->HasStandingLetter(next));
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
}

TEST_F(VersusHumanMatch, ATurnThatTimesOutPassesWithTheOtherSidesCaption) {
    StartAndTossTheCoin();
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atRight);
    Duel(game).TurnInfo.StartMeter();
    game.Sounds().Forget();
    game.Step(446);
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    game.Step();
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::Reload), 1);
    EXPECT_EQ(Round().ScreenComment->Kind(), TScreenComment::ckTurnMexican);
    EXPECT_TRUE(Duel(game).TurnInfo.MeterRunning());
    EXPECT_EQ(Round().RoundState(), TRoundState::rsLive);
}

// Player 2 wins two matches in a row: the tally shows 0 and 2.
TEST_F(VersusHumanMatch, TwoMatchesPlayedToFiveAndTheTallyKeepsCount) {
    StartAndTossTheCoin();
    PlayMatchWonBy(TActiveTurn::atRight);
    const TVersusBar& bar = Duel(game).VersusBar;
    EXPECT_EQ(bar.RightWins(), 5);
    EXPECT_LT(bar.LeftWins(), 5);
    EXPECT_EQ(BackgroundName(game), "HumWinRowdy.dat");
    TVSStatistics& tally = Versus(game).HumanTally;
    EXPECT_TRUE(tally.Visible);
    EXPECT_EQ(tally.P2WinsCount, 1);
    EXPECT_EQ(Versus(game).RightCharacter.Pose(), TDuelist::poWonRound);
    EXPECT_EQ(Versus(game).LeftCharacter.Pose(), TDuelist::poLostMatch);
    // The links wait for the tally; Esc does nothing until then.
    EXPECT_FALSE(Versus(game).VSPlayAgainLink.Visible());
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsVsHumanWinning);
    ASSERT_TRUE(StepUntil(game, [&] { return Versus(game).VSPlayAgainLink.Visible(); }, 100));
    EXPECT_TRUE(tally.Line2Shown());

    // Again: no new toss, the winner of the last round begins.
    ClickLink(game, Versus(game).VSPlayAgainLink);
    ASSERT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(bar.RightWins(), 0);
    EXPECT_FALSE(tally.Visible);
    EXPECT_EQ(Versus(game).TossCoin.Phase(), TTossCoin::tpIdle);
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    PlayMatchWonBy(TActiveTurn::atRight);
    EXPECT_EQ(tally.P1WinsCount, 0);
    EXPECT_EQ(tally.P2WinsCount, 2);
    ASSERT_TRUE(StepUntil(game, [&] { return Versus(game).VSEndGameLink.Visible(); }, 100));
    ClickLink(game, Versus(game).VSEndGameLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST_F(VersusHumanMatch, PlayerOnesMatchShowsHisGunslingerWinning) {
    Versus(game).Characters.Player1CharType = TVersusCharTypes::chBoss;
    StartAndTossTheCoin();
    bool p1Caption = false;
    for (int frame = 0; frame < 30000 && game.Scene() == gsMainGame && !p1Caption; ++frame) {
        const TActiveTurn side = Round().ActiveTurn;
        if (Round().RoundState() == TRoundState::rsLive && Ready(side) && Ready(OtherSide(side))) {
            const char c =
                side == TActiveTurn::atLeft ? StandingLetter(game) : FreeWrongLetter(game);
            if (c) Pick(side, c);
        }
        game.Step();
        p1Caption = Round().ScreenComment->Kind() == TScreenComment::ckP1Wins;
    }
    ASSERT_TRUE(p1Caption);
    EXPECT_EQ(Round().ScreenComment->P1CharType, TVersusCharTypes::chBoss);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsVsHumanWinning; }, 200));
    EXPECT_EQ(BackgroundName(game), "HumWinBoss.dat");
    EXPECT_EQ(Versus(game).HumanTally.P1WinsCount, 1);
    EXPECT_EQ(Versus(game).HumanTally.P1CharType, TVersusCharTypes::chBoss);
}

// A match after another one: while the coin flies no caption names anybody,
// no key of the last match is used and nobody watches from the saloon.
TEST_F(VersusHumanMatch, TheSecondMatchStartsWithoutTheFirstOnesLeftovers) {
    StartAndTossTheCoin();
    Pick(Round().ActiveTurn, game.PhraseLetters()[0]);
    game.Step(30);
    game.Form().GameScene.SetValue(gsMenu);
    Versus(game).EnterSelection();
    ClickLink(game, Versus(game).VsHumanStillLink);
    ChooseTopic(game);
    ClickLink(game, Versus(game).StartVersusLink);
    ASSERT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(Round().ScreenComment->Kind(), TScreenComment::ckNone);
    EXPECT_EQ(Round().Keyboard.FreeKeys().size(), 26u);
    for (const TGuest& guest : game.Form().Area<TSceneryArea>().Guests) EXPECT_FALSE(guest.Visible);
}
