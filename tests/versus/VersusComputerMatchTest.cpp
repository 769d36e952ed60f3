// Whole matches against the computer, played through the real game with a
// seeded random generator: against each challenger to the end, replayed
// exactly; the player who cannot miss and the player who cannot hit; the
// winning scene, the tally and the hall of fame; and the turns of a duel
// round (both captions, a timeout, the end of a round).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "VersusKit.hpp"

using namespace sagerun;
using namespace sagerun::versustest;

namespace {

enum class Policy {
    Frequency,   // the commonest letters first
    NeverMiss,   // only letters of the phrase
    AlwaysMiss,  // only letters outside it (none left: the time runs out)
};

struct MatchResult {
    TActiveTurn winner = TActiveTurn::atRight;
    int rounds = 0;
    int leftStars = 0, rightStars = 0;
    int playerWins = 0, challengerWins = 0;
    std::string trace;  // the phrases and every letter fired, by side
    std::string background;
    TScreenComment::TCommentKind closing = TScreenComment::ckNone;
};

// The player's next letter by the policy, or 0 to let the time run.
char NextLetter(GameHarness& game, Policy policy) {
    static const std::string kCommonest = "ETAOINSHRDLUCMWFGYPBVKJXQZ";
    const TKeyboard& keys = game.Round().Keyboard;
    switch (policy) {
        case Policy::Frequency:
            for (char c : kCommonest)
                if (keys.KeyState(c) == TKeyboard::ksFree) return c;
            return 0;
        case Policy::NeverMiss: return StandingLetter(game);
        case Policy::AlwaysMiss: return FreeWrongLetter(game);
    }
    return 0;
}

MatchResult PlayMatch(TBanditTypes challenger, std::uint64_t seed, Policy policy) {
    HarnessOptions options;
    options.Seed = seed;
    GameHarness game(options);
    MatchResult result;
    EnterSelection(game);
    if (game.Scene() != gsVsCharacterSel) return result;
    ChooseTopic(game);
    Versus(game).Challengers.CharType = challenger;
    TChallenger& bandit = Duel(game).Challenger;
    const auto land = bandit.OnGuess;
    bandit.OnGuess = [&](TChallenger& c, char letter) {
        result.trace += '<';
        result.trace += letter;
        land(c, letter);
    };
    ClickLink(game, Versus(game).StartVersusLink);
    TRound& round = game.Round();
    const int roundsBefore = round.RoundsEnded;
    int lastRound = -1;
    for (int frame = 0; frame < 80000 && game.Scene() == gsMainGame; ++frame) {
        if (round.RoundsStarted != lastRound && round.RoundState() == TRoundState::rsLive) {
            lastRound = round.RoundsStarted;
            result.trace += "|" + round.Bottles->AssignedWordUp() + "/";
        }
        // The player picks when it is his turn and the hero stands ready.
        if (round.RoundState() == TRoundState::rsLive && round.ActiveTurn == TActiveTurn::atRight &&
            round.Keyboard.Enabled && round.Rowdy->PendingLetters().empty() &&
            round.Rowdy->State() == TRowdy::rsBreathing) {
            if (const char c = NextLetter(game, policy)) {
                result.trace += '>';
                result.trace += c;
                game.Type(std::string(1, c));
            }
        }
        if (round.ScreenComment->Kind() == TScreenComment::ckYouWin ||
            round.ScreenComment->Kind() == TScreenComment::ckYouLose)
            result.closing = round.ScreenComment->Kind();
        game.Step();
    }
    StepUntil(game, [&] { return game.Scene() == gsVsCompWinning; }, 400);
    EXPECT_EQ(game.Scene(), gsVsCompWinning);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
    const TVersusBar& bar = Duel(game).VersusBar;
    result.leftStars = bar.LeftWins();
    result.rightStars = bar.RightWins();
    result.winner = bar.RightHasWon() ? TActiveTurn::atRight : TActiveTurn::atLeft;
    result.rounds = round.RoundsEnded - roundsBefore;
    result.playerWins = Versus(game).ComputerTally.RowdyWinsCount;
    result.challengerWins = Versus(game).ComputerTally.ChallengerWinsCount;
    result.background = BackgroundName(game);
    return result;
}

const char* HomePicture(TBanditTypes type) {
    switch (type) {
        case TBanditTypes::bdOldman: return "CompWinOldman.dat";
        case TBanditTypes::bdIndian: return "CompWinIndian.dat";
        case TBanditTypes::bdMexican: return "CompWinMexican.dat";
        default: return "CompWinBoss.dat";
    }
}

// What every finished match shows, whoever won it.
void ExpectAFinishedMatch(const MatchResult& r, TBanditTypes challenger) {
    const bool playerWon = r.winner == TActiveTurn::atRight;
    EXPECT_EQ(playerWon ? r.rightStars : r.leftStars, 5);
    EXPECT_LT(playerWon ? r.leftStars : r.rightStars, 5);
    EXPECT_EQ(r.rounds, r.leftStars + r.rightStars);
    EXPECT_EQ(r.playerWins, playerWon ? 1 : 0);
    EXPECT_EQ(r.challengerWins, playerWon ? 0 : 1);
    EXPECT_EQ(r.closing,
              playerWon ? TScreenComment::ckYouWin : TScreenComment::ckYouLose);
    EXPECT_EQ(r.background, playerWon ? "CompWinRowdy.dat" : HomePicture(challenger));
}

// The hall of fame as the game folder holds it.
THighScores TablesOnDisk(GameHarness& game) {
    THighScores written;
    written.VsCompModeFileName = game.GameFolder() / "VsComp.hsd";
    written.CareerModeFileName = game.GameFolder() / "Career.hsd";
    written.SinglePlayerModeFileName = game.GameFolder() / "1Player.hsd";
    written.LoadTables();
    return written;
}

}  // namespace

// A seeded match against each challenger, played to its end, replays
// letter by letter.
TEST(VersusComputerMatch, ASeededMatchAgainstEachChallengerReplaysExactly) {
    const TBanditTypes challengers[] = {TBanditTypes::bdOldman, TBanditTypes::bdIndian,
                                        TBanditTypes::bdMexican, TBanditTypes::bdBoss};
    std::uint64_t seed = 100;
    int playerMatches = 0;
    for (TBanditTypes challenger : challengers) {
        SCOPED_TRACE(int(challenger));
        const MatchResult first = PlayMatch(challenger, ++seed, Policy::Frequency);
        ExpectAFinishedMatch(first, challenger);
        EXPECT_NE(first.trace.find('<'), std::string::npos);
        playerMatches += first.winner == TActiveTurn::atRight;
        if (challenger == TBanditTypes::bdOldman) {
            const MatchResult again = PlayMatch(challenger, seed, Policy::Frequency);
            EXPECT_EQ(again.trace, first.trace);
            EXPECT_EQ(again.winner, first.winner);
            EXPECT_EQ(again.rounds, first.rounds);
        }
    }
    // Record what these seeds give, so a change in the game's randomness
    // shows in the log.
    RecordProperty("PlayerMatchesWon", playerMatches);
}

TEST(VersusComputerMatch, APlayerWhoNeverMissesWinsFiveNilAndTheChallengerNeverPicks) {
    const MatchResult r = PlayMatch(TBanditTypes::bdMexican, 7, Policy::NeverMiss);
    ExpectAFinishedMatch(r, TBanditTypes::bdMexican);
    EXPECT_EQ(r.winner, TActiveTurn::atRight);
    EXPECT_EQ(r.rounds, 5);
    EXPECT_EQ(r.leftStars, 0);
    EXPECT_EQ(r.trace.find('<'), std::string::npos);  // the challenger never shot
}

TEST(VersusComputerMatch, APlayerWhoAlwaysMissesLosesFiveNil) {
    const MatchResult r = PlayMatch(TBanditTypes::bdBoss, 8, Policy::AlwaysMiss);
    ExpectAFinishedMatch(r, TBanditTypes::bdBoss);
    EXPECT_EQ(r.winner, TActiveTurn::atLeft);
    EXPECT_EQ(r.rounds, 5);
    EXPECT_EQ(r.rightStars, 0);
    EXPECT_GE(std::count(r.trace.begin(), r.trace.end(), '<'), 5);
}

// ---- the turns of a duel round -------------------------------------------------

namespace {

class DuelRound : public testing::Test {
   protected:
    void SetUp() override {
        EnterSelection(game);
        ChooseTopic(game);
        Versus(game).Challengers.CharType = TBanditTypes::bdIndian;
        ClickLink(game, Versus(game).StartVersusLink);
        ASSERT_TRUE(game.RunUntilLive());
    }
    TRound& Round() { return game.Round(); }
    TChallenger& Bandit() { return Duel(game).Challenger; }
    TScreenComment::TCommentKind Comment() { return Round().ScreenComment->Kind(); }

    GameHarness game;
};

}  // namespace

TEST_F(DuelRound, BothSidesTakingTheTurnShowTheirCaption) {
    game.Step(10);
    game.Type(std::string(1, FreeWrongLetter(game)));
    ASSERT_TRUE(StepUntil(game, [&] { return Round().ActiveTurn == TActiveTurn::atLeft; }, 60));
    EXPECT_EQ(Comment(), TScreenComment::ckTurnIndian);
    EXPECT_FALSE(Round().Keyboard.Enabled);
    EXPECT_TRUE(Bandit().Thinking());
    EXPECT_GE(game.Sounds().CountPlayed(snd::Reload), 1);
    // The challenger misses: the caption turns back to the hero's.
    Round().LetterShotLands(FreeWrongLetter(game), TActiveTurn::atLeft);
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    EXPECT_EQ(Comment(), TScreenComment::ckTurnRowdy);
    EXPECT_TRUE(Round().Keyboard.Enabled);
    EXPECT_FALSE(Bandit().Thinking());
}

TEST_F(DuelRound, ThePlayersTimeRunsOutAndTheChallengerTakesOver) {
    game.Sounds().Forget();
    game.Step(447);
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);
    EXPECT_FALSE(Round().Keyboard.Enabled);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::Reload), 1);
    EXPECT_TRUE(Bandit().Thinking() || Bandit().Pose() == TDuelist::poShooting);
    EXPECT_TRUE(Duel(game).TurnInfo.MeterRunning());
}

// The player's letter that lands while the challenger holds the turn (his
// time ran out during the shot) still wins him the round; after it nothing
// passes, the challenger stops thinking, the meter stops.
TEST_F(DuelRound, ARoundGoesToWhoFiredItsLastLetterAndThenEverythingStops) {
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atLeft);
    Bandit().StartThinking(Round().Bottles->StandingLetters(), Round().Keyboard.FreeKeys(), 0);
    for (char c : game.PhraseLetters()) Round().LetterShotLands(c, TActiveTurn::atRight);
    EXPECT_EQ(Round().RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), TScreenComment::ckYeehaa);
    EXPECT_EQ(Duel(game).VersusBar.RightWins(), 1);
    EXPECT_EQ(Duel(game).VersusBar.LeftWins(), 0);
    EXPECT_FALSE(Bandit().Thinking());
    EXPECT_EQ(Bandit().Pose(), TDuelist::poShocked);
    EXPECT_FALSE(Duel(game).TurnInfo.MeterRunning());
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);  // the winner begins the next
    // A late miss of the challenger passes nothing and takes no caption.
    game.Sounds().Forget();
    Round().LetterShotLands(FreeWrongLetter(game), TActiveTurn::atLeft);
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::Reload), 0);
    EXPECT_EQ(Comment(), TScreenComment::ckYeehaa);
    game.Step(200);
    EXPECT_EQ(Duel(game).TurnInfo.MeterElapsed(), 0);
    // The next round: the player begins, the challenger breathing again.
    ASSERT_TRUE(StepUntil(game, [&] { return Round().RoundsStarted == 2; }, 400));
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atRight);
    EXPECT_TRUE(Round().Keyboard.Enabled);
}

// The challenger's round: he celebrates, the hero is shocked, the next
// round is his to begin.
TEST_F(DuelRound, TheChallengersRoundIsHisToBeginTheNext) {
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atLeft);
    for (char c : game.PhraseLetters()) Round().LetterShotLands(c, TActiveTurn::atLeft);
    EXPECT_EQ(Comment(), TScreenComment::ckYouMissed);
    EXPECT_EQ(Duel(game).VersusBar.LeftWins(), 1);
    EXPECT_EQ(Bandit().Pose(), TDuelist::poWonRound);
    EXPECT_EQ(Round().Rowdy->State(), TRowdy::rsShocked);
    ASSERT_TRUE(StepUntil(game, [&] { return Round().RoundsStarted == 2; }, 400));
    EXPECT_NE(Bandit().Pose(), TDuelist::poWonRound);  // walking back
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);
    EXPECT_FALSE(Round().Keyboard.Enabled);
    EXPECT_TRUE(Bandit().Thinking() || Bandit().Pose() == TDuelist::poShooting);
}

TEST_F(DuelRound, TheEndOfAMatchGoesToTheHallOfFame) {
    game.Form().SelectedPlayerName = "PAT";
    // Three matches won: the last place of the default versus table (9 .. 2).
    Versus(game).ComputerTally.RowdyWinsCount = 2;
    Duel(game).VersusBar.AddRightWin();
    Duel(game).VersusBar.AddRightWin();
    Duel(game).VersusBar.AddRightWin();
    Duel(game).VersusBar.AddRightWin();
    for (char c : game.PhraseLetters()) Round().LetterShotLands(c, TActiveTurn::atRight);
    EXPECT_EQ(Comment(), TScreenComment::ckYouWin);
    EXPECT_EQ(Bandit().Pose(), TDuelist::poLostMatch);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsVsCompWinning; }, 200));
    EXPECT_EQ(Versus(game).ComputerTally.RowdyWinsCount, 3);
    EXPECT_TRUE(Versus(game).NewHallOfFame);
    ASSERT_TRUE(StepUntil(game, [&] { return Versus(game).VSEndGameLink.Visible(); }, 100));
    ClickLink(game, Versus(game).VSEndGameLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    const THighScores written = TablesOnDisk(game);
    EXPECT_EQ(written.Entry(hfVersusComputer, 8).Name, "PAT");
    EXPECT_EQ(written.Entry(hfVersusComputer, 8).Score, 3);
}

// Closing the game on the winning scene, before "End game", keeps the count.
TEST_F(DuelRound, ClosingOnTheWinningSceneKeepsTheMatchesWon) {
    game.Form().SelectedPlayerName = "PAT";
    Versus(game).ComputerTally.RowdyWinsCount = 2;
    for (int i = 0; i < 4; ++i) Duel(game).VersusBar.AddRightWin();
    for (char c : game.PhraseLetters()) Round().LetterShotLands(c, TActiveTurn::atRight);
    ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == gsVsCompWinning; }, 200));
    game.Form().Shutdown();
    const THighScores written = TablesOnDisk(game);
    EXPECT_EQ(written.Entry(hfVersusComputer, 8).Name, "PAT");
    EXPECT_EQ(written.Entry(hfVersusComputer, 8).Score, 3);
    // Once: "End game" afterwards adds no second entry.
    ASSERT_TRUE(StepUntil(game, [&] { return Versus(game).VSEndGameLink.Visible(); }, 100));
    ClickLink(game, Versus(game).VSEndGameLink);
    int entries = 0;
    for (int k = 1; k <= 8; ++k)
        entries += game.Form().Area<THallOfFameArea>().HighScores.Entry(hfVersusComputer, k).Name ==
                   "PAT";
    EXPECT_EQ(entries, 1);
}

// The player's letter lands after the turn went to the challenger and
// uncovers the very letter he is thinking of: he thinks again instead of
// shooting at nothing and waiting out his time. A shot of his at a letter
// already uncovered is taken back the same way.
TEST_F(DuelRound, AChoiceUncoveredMeanwhileIsChosenAgain) {
    Duel(game).TurnInfo.SetActiveTurn(TActiveTurn::atLeft);
    const std::string phrase = game.PhraseLetters();
    ASSERT_GE(phrase.size(), 3u);
    for (int i = 0; i < 200 && !Bandit().ChoseRight(); ++i)
        Bandit().StartThinking(Round().Bottles->StandingLetters(), Round().Keyboard.FreeKeys(), 0);
    ASSERT_TRUE(Bandit().ChoseRight());
    const char chosen = Bandit().ChosenLetter();
    Round().LetterShotLands(chosen, TActiveTurn::atRight);
    ASSERT_EQ(Round().RoundState(), TRoundState::rsLive);
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);
    EXPECT_TRUE(Bandit().Thinking());
    EXPECT_FALSE(Bandit().ChoseRight() && Bandit().ChosenLetter() == chosen)
        << "still aiming at " << chosen;
    // His shot at the uncovered letter: no hit, no miss, a new choice.
    const int rounds = Round().RoundsEnded;
    Bandit().StopThinking();
    Bandit().OnGuess(Bandit(), chosen);
    EXPECT_TRUE(Bandit().Thinking());
    EXPECT_EQ(Round().ActiveTurn, TActiveTurn::atLeft);
    EXPECT_EQ(Round().RoundsEnded, rounds);
}

// Matches won are written for the player who won them, whoever is chosen
// when the count is written: after another player is chosen, or at "End
// game" played on under another name.
TEST_F(DuelRound, MatchesWonAreWrittenForThePlayerWhoWonThem) {
    for (const bool changeOfPlayer : {true, false}) {
        SCOPED_TRACE(changeOfPlayer ? "another player chosen" : "end game");
        GameHarness other;
        EnterSelection(other);
        ChooseTopic(other);
        ClickLink(other, Versus(other).StartVersusLink);
        ASSERT_TRUE(other.RunUntilLive());
        other.Form().SelectedPlayerName = "PAT";
        Versus(other).ComputerTally.RowdyWinsCount = 2;
        for (int i = 0; i < 4; ++i) Duel(other).VersusBar.AddRightWin();
        for (char c : other.PhraseLetters()) other.Round().LetterShotLands(c, TActiveTurn::atRight);
        ASSERT_TRUE(StepUntil(other, [&] { return other.Scene() == gsVsCompWinning; }, 200));
        other.Form().SelectedPlayerName = "KIM";
        if (changeOfPlayer) {
            for (const auto& listener : other.Form().Area<TPlayersArea>().OnPlayerChanged)
                listener("KIM");
        } else {
            ASSERT_TRUE(StepUntil(other, [&] { return Versus(other).VSEndGameLink.Visible(); }, 100));
            ClickLink(other, Versus(other).VSEndGameLink);
        }
        const THighScores written = TablesOnDisk(other);
        EXPECT_EQ(written.Entry(hfVersusComputer, 8).Name, "PAT");
        EXPECT_EQ(written.Entry(hfVersusComputer, 8).Score, 3);
    }
}
