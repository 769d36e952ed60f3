// The single player played through the real event routing, from the menu:
// choosing a place, starting with a topic, clearing levels while the money
// flows into the total, losing into the game over and the hall of fame;
// Guess Now right and wrong; a prize item earned, picked, aimed, put back and
// fired; and Start without a topic.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GameHarness.hpp"
#include "TopicFile.hpp"
#include "records/HighScoresClass.hpp"
#include "round/PlaceLayout.hpp"
#include "topics/BuiltInTopics.hpp"
#include "topics/TopicArea.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// 28 + 30 coins a round: two rounds clear level 1 (75) and level 2 (100).
constexpr const char* kUp = "JAZZY QUIZ FOX";
constexpr const char* kLow = "WAVY JUKEBOX KIT";
constexpr int kCoinsPerRound = 58;

class SinglePlayerGame : public testing::Test {
   protected:
    TSingleArea& Single() { return game.Form().Area<TSingleArea>(); }
    TLocationChooserArea& Places() { return game.Form().Area<TLocationChooserArea>(); }
    TRound& Round() { return game.Round(); }
    TCoinsAndItems& Prizes() { return *Single().Prizes; }

    void ClickLink(TGameLink& link) {
        ASSERT_TRUE(link.Visible() && link.Enabled) << link.ImageName;
        game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
    }

    // Menu → Play Now → Single Player.
    void OpenSelection() {
        ClickLink(game.Form().Area<TMenuArea>().PlayNowLink);
        ClickLink(game.Form().Area<TSingleArea>().SinglePlayerModeLink);
        ASSERT_EQ(game.Scene(), gsSingleTopicSel);
    }

    // The topic the browser would hand on: one phrase, served every round.
    void ChooseTopic() {
        const std::pair<std::string, std::string> rows[] = {{kUp, kLow}};
        const fs::path file =
            writeTopicFile(game.Form().Folders.defTopics / "Wild Words.lsd", entriesFromRows(rows));
        game.Form().Area<TTopicArea>().SetChosenTopic(
            TRoundTopic{TTopicTypes::tpDefault, "Wild Words", file});
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }

    // Types a letter and lets the hero's shot land.
    void Pick(char letter) {
        game.Type(std::string(1, letter));
        RunUntil([&] { return Round().Rowdy->PendingLetters().empty(); }, 60);
        game.Step(2);
    }

    // Plays the live round to its win, letter by letter, and waits until
    // every coin has landed.
    void WinRound() {
        ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsLive; }));
        for (char c : game.PhraseLetters())
            if (Round().RoundState() == TRoundState::rsLive) Pick(c);
        ASSERT_EQ(Round().RoundState(), TRoundState::rsEnded);
        RunUntil([&] { return Prizes().CoinRain.ActiveCount() == 0 && Prizes().CoinRain.Schedule().empty(); },
                 200);
    }

    // Misses until the last bullet is gone.
    void LoseRound() {
        ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsLive; }));
        for (int n = 0; Round().RoundState() == TRoundState::rsLive && n < 12; ++n)
            Pick(game.MissingLetter(n));
        ASSERT_EQ(Round().RoundState(), TRoundState::rsEnded);
        EXPECT_EQ(Round().Bullet.BulletsLeft, 0);
    }

    // Waits for the next level's first round to begin behind the curtain
    // and for the curtain to lift.
    void WaitForLevel(int level) {
        ASSERT_TRUE(RunUntil([&] {
            return Single().LevelDisplay.CurrentLevel == level && !Single().Rules.LevelBlackout &&
                   Round().RoundState() != TRoundState::rsEnded;
        }));
    }

    GameHarness game;
};

}  // namespace

TEST_F(SinglePlayerGame, AWholeGameFromTheMenuToTheHallOfFame) {
    OpenSelection();
    // Seven steps of the arrows go round the six places back to "any place".
    for (int i = 0; i < 7; ++i) ClickLink(Places().LocationUpLink);
    ASSERT_TRUE(Places().Slide.RandomBGSelected());
    ChooseTopic();
    ClickLink(Single().StartSingleLink);
    ASSERT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(Round().TopicCaption.Text(), "WILD WORDS");

    // Level 1: 75 coins in 637.5 s with 6 bullets.
    EXPECT_EQ(Single().LevelDisplay.CurrentLevel, 1);
    EXPECT_EQ(Prizes().CoinScale.GoalScore, 75);
    EXPECT_EQ(Round().DynamiteTimer.Time, 637500);
    EXPECT_EQ(Round().Bullet.MaxCount, 6);
    const TBackgroundKind firstPlace = Round().Place();

    WinRound();
    EXPECT_EQ(Prizes().CoinScale.Money(), kCoinsPerRound);
    EXPECT_FALSE(Prizes().CoinScale.IsFull());
    // The next round of the same level.
    ASSERT_TRUE(RunUntil([&] { return Round().RoundsStarted == 2; }));
    WinRound();
    EXPECT_TRUE(Prizes().CoinScale.IsFull());
    EXPECT_EQ(Single().SingleMoney.Value(), 0);

    // The level is clear: the caption, and the money flows into the total.
    ASSERT_TRUE(RunUntil([&] {
        return Round().ScreenComment->Kind() == TScreenComment::ckLevelClear;
    }));
    EXPECT_EQ(game.Music().CurrentTrack(), TrackOfKind(mkScoring));
    ASSERT_TRUE(RunUntil([&] { return Single().CoinsFlow.IsFlowing(); }));
    ASSERT_TRUE(RunUntil([&] { return Single().SingleMoney.Value() > 0; }));
    EXPECT_LT(Single().SingleMoney.Value(), 2 * kCoinsPerRound);  // coin by coin
    EXPECT_LT(Prizes().CoinScale.Money(), 2 * kCoinsPerRound);
    ASSERT_TRUE(RunUntil([&] { return !Single().CoinsFlow.IsFlowing(); }));
    EXPECT_EQ(Single().SingleMoney.Value(), 2 * kCoinsPerRound);
    EXPECT_EQ(Prizes().CoinScale.Money(), 0);

    // "Level 2" behind the black curtain, then the next, harder level at
    // another place.
    ASSERT_TRUE(RunUntil([&] { return Single().Rules.LevelBlackout; }));
    EXPECT_EQ(Round().ScreenComment->Kind(), TScreenComment::ckSingleLevelInfo);
    EXPECT_EQ(Round().ScreenComment->SingleLevelNum, 2);
    WaitForLevel(2);
    EXPECT_EQ(Prizes().CoinScale.GoalScore, 100);
    EXPECT_EQ(Prizes().CoinScale.Money(), 0);
    EXPECT_EQ(Round().DynamiteTimer.Time, 850000);
    EXPECT_NE(Round().Place(), firstPlace);
    EXPECT_EQ(game.Music().CurrentTrack(), TrackOfKind(PlaceLayout(Round().Place()).MusicKind));

    WinRound();
    ASSERT_TRUE(RunUntil([&] { return Round().RoundsStarted == 4; }));
    WinRound();
    WaitForLevel(3);
    EXPECT_EQ(Single().SingleMoney.Value(), 4 * kCoinsPerRound);

    // Level 3: one round won, then the first lost round ends the game with
    // the total and the bag's money.
    WinRound();
    ASSERT_TRUE(RunUntil([&] { return Round().RoundsStarted == 6; }));
    LoseRound();
    ASSERT_TRUE(RunUntil([&] { return game.Scene() == gsGameOver; }));
    auto& over = game.Form().Area<TGameOverArea>();
    EXPECT_EQ(Single().GameOverValue, 5 * kCoinsPerRound);
    EXPECT_EQ(over.GameOverScore.Value(), 5 * kCoinsPerRound);
    EXPECT_TRUE(over.Claim().Qualifies);  // 290 beats the last default entry (200)
    EXPECT_FALSE(over.ClickHereLink.Visible());
    game.Step(3);

    // The result is in the table; Restart goes back to the selection, topic and
    // place kept.
    ClickLink(over.GameOverRestartLink);
    EXPECT_EQ(game.Scene(), gsSingleTopicSel);
    THighScores scores;
    scores.SinglePlayerModeFileName = game.GameFolder() / "1Player.hsd";
    scores.CareerModeFileName = game.GameFolder() / "Career.hsd";
    scores.VsCompModeFileName = game.GameFolder() / "VsComp.hsd";
    scores.LoadTables();
    EXPECT_EQ(scores.Entry(hfSinglePlayer, 8).Name, game.Form().PlayerName());
    EXPECT_EQ(scores.Entry(hfSinglePlayer, 8).Score, 5 * kCoinsPerRound);
    EXPECT_TRUE(Places().Slide.RandomBGSelected());

    // A new game starts at level 1 with no money, on the same topic.
    ClickLink(Single().StartSingleLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(Single().LevelDisplay.CurrentLevel, 1);
    EXPECT_EQ(Single().SingleMoney.Value(), 0);
    EXPECT_EQ(Round().RoundTopic.Name, "Wild Words");
    EXPECT_TRUE(game.Messages().Errors.empty());
}

TEST_F(SinglePlayerGame, StartWithoutATopicShowsTheNoTopicPanel) {
    OpenSelection();
    ClickLink(Places().LocationUpLink);  // the village
    // "My Topics" holds nothing here: no topic is chosen.
    game.Form().Area<TTopicArea>().Browser.Category.SetCategoryIdx(kMyTopicsCategory);
    ClickLink(Single().StartSingleLink);
    EXPECT_EQ(game.Scene(), gsNoTopicMessage);
    ClickLink(game.Form().Area<TTopicArea>().NoTopicOKLink);
    EXPECT_EQ(game.Scene(), gsSingleTopicSel);
    EXPECT_EQ(Places().Slide.SlidePos(), 2);  // still the village
    EXPECT_EQ(Round().RoundsStarted, 0);
}

TEST_F(SinglePlayerGame, GuessNowRightAndWrong) {
    OpenSelection();
    ChooseTopic();
    ClickLink(Single().StartSingleLink);
    ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsLive; }));
    auto& screens = game.Form().Area<TRoundArea>();
    TSpecialGameButton& button = Round().GuessNowButton;
    ASSERT_TRUE(button.Enabled());

    // Right: the phrase typed in full, Enter.
    game.Click(button.Left + 10, button.Top + 10);
    ASSERT_EQ(game.Scene(), gsGuessNow);
    std::string dotted = Round().Bottles->AssignedWordUp();
    for (char& c : dotted)
        if (c != ' ') c = '.';
    EXPECT_EQ(screens.GuessNowInput.Row(1), dotted);
    EXPECT_FALSE(screens.GuessNowOKLink.Enabled);
    for (char c : std::string(kUp) + kLow)
        if (c != ' ') game.KeyDown(SDLK_a + (c - 'A'));
    EXPECT_TRUE(screens.GuessNowOKLink.Enabled);
    game.KeyDown(SDLK_RETURN);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::GuessNowCorrect), 1);
    EXPECT_EQ(Round().Bullet.BulletsLeft, 4);
    EXPECT_FALSE(Round().Keyboard.Enabled);
    // The hero shoots the bottles down; the bonus and the letters pay.
    ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsEnded; }, 400));
    EXPECT_TRUE(Round().Bottles->AllRevealed());
    RunUntil([&] { return Prizes().CoinRain.ActiveCount() == 0 && Prizes().CoinRain.Schedule().empty(); },
             200);
    EXPECT_EQ(Prizes().CoinScale.Money(), kCoinsPerRound + 20);

    // Wrong, opened with F12: two bullets gone, the round goes on.
    ASSERT_TRUE(RunUntil([&] { return Round().RoundsStarted == 2; }));
    ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsLive; }));
    game.KeyDown(SDLK_F12);
    ASSERT_EQ(game.Scene(), gsGuessNow);
    for (int i = 0; i < 26; ++i) game.KeyDown(SDLK_z);
    game.KeyDown(SDLK_KP_2);  // the keypad types nothing
    EXPECT_EQ(screens.GuessNowInput.Row(2), "ZZZZ ZZZZZZZ ZZZ");  // 16 wide: not centred
    ClickLink(screens.GuessNowOKLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(game.Sounds().CountPlayed(snd::GuessNowWrong), 1);
    EXPECT_EQ(Round().Bullet.BulletsLeft, 4);
    EXPECT_EQ(Round().RoundState(), TRoundState::rsLive);
    EXPECT_TRUE(Round().Keyboard.Enabled);

    // Cancelled with Esc: nothing spent.
    game.KeyDown(SDLK_F12);
    ASSERT_EQ(game.Scene(), gsGuessNow);
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(Round().Bullet.BulletsLeft, 4);

    // With two bullets the button is off: F12 says sorry, Esc goes back.
    Pick(game.MissingLetter(0));
    Pick(game.MissingLetter(1));
    EXPECT_FALSE(button.Enabled());
    game.KeyDown(SDLK_F12);
    EXPECT_EQ(game.Scene(), gsGuessNowSorry);
    game.KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_TRUE(game.Messages().Errors.empty());
}

// In the lost town the hero stands further left: the item flies to his hand
// there.
TEST_F(SinglePlayerGame, AnItemEarnedPickedAimedPutBackAndFired) {
    OpenSelection();
    for (int i = 0; i < 6; ++i) ClickLink(Places().LocationUpLink);
    ChooseTopic();
    ClickLink(Single().StartSingleLink);
    ASSERT_EQ(Round().Place(), TBackgroundKind::bgLostTown);
    ASSERT_TRUE(RunUntil([&] { return Round().RoundState() == TRoundState::rsLive; }));

    // Letters until a prize star is uncovered (the star's letter first once
    // it is hidden).
    auto starLetter = [&]() -> char {
        for (int row = 1; row <= 2; ++row)
            for (int pos = 1; pos <= TBottles::kCells; ++pos)
                if (Round().Bottles->StarAt(row, pos)) return Round().Bottles->CharAt(row, pos);
        return 0;
    };
    auto heldSlot = [&]() -> TItemIcon* {
        for (TItemIcon& icon : Prizes().Icons)
            if (icon.Kind() != TItemIconKind::ikNone) return &icon;
        return nullptr;
    };
    std::string letters = game.PhraseLetters();
    while (Prizes().FlowingStar.State() == TFlowingStar::fsIdle && !letters.empty()) {
        char c = starLetter();
        if (!c || letters.find(c) == std::string::npos) c = letters.front();
        letters.erase(letters.find(c), 1);
        Pick(c);
    }
    ASSERT_NE(Prizes().FlowingStar.State(), TFlowingStar::fsIdle) << "no star was earned";
    EXPECT_GE(game.Sounds().CountPlayed(snd::Dingy), 1);
    ASSERT_TRUE(RunUntil([&] { return heldSlot() != nullptr; }, 200));
    ASSERT_EQ(Round().RoundState(), TRoundState::rsLive);
    TItemIcon& icon = *heldSlot();
    const TItemIconKind kind = icon.Kind();
    ASSERT_NE(kind, TItemIconKind::ikDynamite);  // level 1 brings guns and shotguns
    EXPECT_EQ(icon.HandTarget().x, Round().Rowdy->Left + (kind == TItemIconKind::ikGun ? 35 : 41));

    // Picked: it flies to the hero's hand; the aim starts over the shelf.
    auto pickIcon = [&] {
        const int x = icon.Left + (kind == TItemIconKind::ikGun ? 4 + 18 : 20);
        const int y = icon.Top + (kind == TItemIconKind::ikGun ? 36 + 30 : 60);
        game.Click(x, y);
        ASSERT_TRUE(RunUntil([&] { return Round().Rowdy->ItemReady(); }, 30));
    };
    pickIcon();
    EXPECT_TRUE(Prizes().GunItem.AimingCursor);
    EXPECT_TRUE(game.Form().MouseCursor.Hidden);
    EXPECT_EQ(Prizes().GunItem.AimPoint().x, Round().Stage.Shelf.BottlesX + 8 * 21);
    // The cursor's faint copy flew from the icon to the same point.
    EXPECT_EQ(Round().AimingShadow.TargetX(), Round().Stage.Shelf.BottlesX + 8 * 21);
    EXPECT_EQ(icon.Kind(), TItemIconKind::ikNone);

    // Put back with the right button: the same item in the same slot.
    game.Click(300, 200, SDL_BUTTON_RIGHT);
    EXPECT_EQ(icon.Kind(), kind);
    EXPECT_FALSE(Round().Rowdy->ItemReady());
    EXPECT_FALSE(Prizes().GunItem.AimingCursor);
    EXPECT_FALSE(game.Form().MouseCursor.Hidden);
    EXPECT_GE(game.Sounds().CountPlayed(snd::Reload), 1);
    game.Step(2);

    // Picked again, aimed at a standing bottle, fired.
    pickIcon();
    int row = 0, pos = 0;
    for (int r = 1; r <= 2 && !row; ++r)
        for (int p = 1; p <= TBottles::kCells && !row; ++p)
            if (Round().Bottles->StateAt(r, p) == TBottles::csStanding) row = r, pos = p;
    ASSERT_NE(row, 0);
    const SDL_Point cell = Round().Bottles->CellCorner(row, pos);
    game.MouseMove(cell.x + 10, cell.y + 20);
    // Typed letters wait while an item takes aim.
    game.Type(std::string(1, Round().Bottles->CharAt(row, pos)));
    EXPECT_TRUE(Round().Rowdy->ItemReady());
    game.Click(cell.x + 10, cell.y + 20);
    EXPECT_GE(game.Sounds().CountPlayed(snd::Revolver), 1);
    ASSERT_TRUE(RunUntil([&] { return Round().Bottles->StateAt(row, pos) == TBottles::csShown; }, 40));
    EXPECT_FALSE(game.Form().MouseCursor.Hidden);
    EXPECT_TRUE(game.Messages().Errors.empty());
}

// Nothing of an earlier game's end carries into a new one: the dark mine of a
// Last Bullet showtime, a spent bullet still in the air.
TEST_F(SinglePlayerGame, ANewGameStartsCleanAfterAnotherModesEnd) {
    Round().Background.SetMineDark(true);
    Round().LaunchingBullet.LaunchBullet(1);
    OpenSelection();
    ChooseTopic();
    ClickLink(Single().StartSingleLink);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_FALSE(Round().Background.MineDark());
    EXPECT_FALSE(Round().LaunchingBullet.AnyLaunched());
}
