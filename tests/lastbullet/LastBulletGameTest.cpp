// Last Bullet games played through the real game from the menu: the bandit's
// stamp, won rounds and their stars, a completed level, the bomb after a
// wrong pick, the fuse, the barrel shot after the last level, and leaving a
// game while the bomb is in the air.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GameHarness.hpp"
#include "TopicFile.hpp"
#include "topics/BuiltInTopics.hpp"

using namespace sagerun;
using Kind = TScreenComment::TCommentKind;
using Bandit = TBarrelBandit::TBanditState;

namespace {

class LastBulletGame : public testing::Test {
   protected:
    void SetUp() override { ASSERT_TRUE(game.RunUntilScene(gsMenu)); }

    TGame& f() { return game.Form(); }
    TRound& round() { return *f().Round; }
    TLastBulletArea& area() { return f().Area<TLastBulletArea>(); }
    TBarrelShowdown& showdown() { return area().Showdown; }
    Kind Comment() { return round().ScreenComment->Kind(); }

    void Click(const TGameLink& link) {
        game.Click(link.Left + link.Width / 2, link.Top + link.Height / 2);
    }

    // The player has chosen a topic that holds one phrase.
    void ChooseOnePhrase(const std::string& up, const std::string& low = "") {
        const std::pair<std::string, std::string> rows[] = {{up, low}};
        TRoundTopic topic;
        topic.Name = "One Phrase";
        topic.FileName =
            writeTopicFile(f().Folders.defTopics / "One Phrase.lsd", entriesFromRows(rows));
        f().Area<TTopicArea>().SetChosenTopic(topic);
    }

    // Menu -> Play Now -> Last Bullet.
    void OpenTopicSelection() {
        ASSERT_EQ(game.Scene(), gsMenu);
        Click(f().Area<TMenuArea>().PlayNowLink);
        Click(f().Area<TLastBulletArea>().LastBulletLink);
        ASSERT_EQ(game.Scene(), gsLastBulletTopicSel);
        game.Step(2);
    }
    // ... and Start.
    void StartFromTheMenu() {
        OpenTopicSelection();
        Click(area().StartLastBulletLink);
        ASSERT_EQ(game.Scene(), gsMainGame);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }

    // Through the intro until the bandit's stamp has opened the round.
    void UntilStamped() {
        ASSERT_TRUE(StepUntil([&] {
            return round().RoundState() == TRoundState::rsLive && round().Keyboard.Enabled;
        }));
    }

    void Shoot(char letter) {
        game.Type(std::string(1, letter));
        for (int i = 0; i < 60 && !round().Rowdy->PendingLetters().empty(); ++i) game.Step();
        game.Step();
    }

    // The letters still standing after the stamp, each once.
    std::string Standing() {
        std::string letters;
        for (char c : round().Bottles->StandingLetters())
            if (c >= 'A' && c <= 'Z' && letters.find(c) == std::string::npos) letters += c;
        return letters;
    }

    void WinRound() {
        UntilStamped();
        for (char c : Standing()) Shoot(c);
        ASSERT_EQ(round().RoundState(), TRoundState::rsEnded);
        ASSERT_EQ(round().EndedBy(), TRoundEnd::reWon);
    }

    GameHarness game;
};

}  // namespace

TEST_F(LastBulletGame, FromTheMenuThroughAWonRound) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");  // 15 letters
    StartFromTheMenu();
    EXPECT_EQ(f().GameMode, gmLastBullet);
    EXPECT_EQ(game.Music().CurrentTrack(), mtLastBullet);
    EXPECT_EQ(round().Place(), TBackgroundKind::bgMine);
    EXPECT_EQ(round().TopicCaption.Text(), "ONE PHRASE");
    EXPECT_EQ(round().Bullet.MaxCount, 1);
    EXPECT_EQ(round().DynamiteTimer.Time, 210000);
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsIgniting);
    EXPECT_EQ(showdown().Level.CurrentLevel, 1);
    EXPECT_EQ(showdown().Level.MaxLevel, 3);
    EXPECT_EQ(showdown().Progress.MaxCount, 6);

    // The round goes live with the keyboard shut: the bandit stamps first.
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_TRUE(showdown().Bandit.FuseLit());
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsStamping);
    EXPECT_FALSE(round().Keyboard.Enabled);
    EXPECT_TRUE(round().DynamiteTimer.Paused);
    EXPECT_EQ(round().Bottles->StandingCount(), 15);
    game.Sounds().Forget();
    ASSERT_TRUE(StepUntil([&] { return round().Keyboard.Enabled; }, 10));
    EXPECT_EQ(game.Sounds().CountPlayed("Tok"), 6);
    EXPECT_EQ(round().Bottles->StandingCount(), 3);  // 20 % of 15
    EXPECT_TRUE(round().BackgroundQuake->Shaking);
    EXPECT_FALSE(round().DynamiteTimer.Paused);

    for (char c : Standing()) Shoot(c);
    EXPECT_EQ(round().RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), Kind::ckYeehaa);
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsShocked);
    EXPECT_EQ(showdown().Progress.Count(), 1);
    EXPECT_EQ(showdown().Params.WonRounds(), 1);
    EXPECT_TRUE(round().DynamiteTimer.Paused);
    // The star is nailed to the board.
    ASSERT_TRUE(StepUntil([&] { return !showdown().Progress.Nailing(); }, 40));
    EXPECT_EQ(game.Sounds().CountPlayed("StarNailed"), 1);
    // After the Yeehaa the next round.
    ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == 2; }));
    EXPECT_EQ(round().RoundState(), TRoundState::rsIntro);
    EXPECT_EQ(round().Bullet.BulletsLeft, 1);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST_F(LastBulletGame, AFullBoardCompletesTheLevel) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    for (int won = 1; won <= 5; ++won) {
        WinRound();
        EXPECT_EQ(Comment(), Kind::ckYeehaa) << won;
        ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == won + 1; }, 600)) << won;
    }
    // The third reaction angered the bandit; he is not angry again yet.
    EXPECT_EQ(showdown().Bandit.ReactionCount(), 2);
    game.Sounds().Forget();
    WinRound();
    // The sixth star fills the board: no Yeehaa, no reaction.
    EXPECT_NE(Comment(), Kind::ckYeehaa);
    EXPECT_EQ(showdown().Bandit.ReactionCount(), 2);
    EXPECT_TRUE(showdown().Progress.IsFull());
    ASSERT_TRUE(StepUntil([&] { return Comment() == Kind::ckLevelUp; }, 40));
    EXPECT_EQ(game.Sounds().CountPlayed("ScaleFull"), 1);
    EXPECT_EQ(showdown().Level.CurrentLevel, 2);
    EXPECT_EQ(round().DynamiteTimer.Remaining(), 210000);
    // At the caption's end the stars fly to the level display and the next
    // level's first round begins.
    ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == 7; }));
    EXPECT_EQ(showdown().Progress.Count(), 0);
    EXPECT_EQ(showdown().Stars.ActiveCount(), 6);
    ASSERT_TRUE(StepUntil([&] { return showdown().Level.Shaking(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return showdown().Stars.ActiveCount() == 0; }, 60));
    EXPECT_EQ(game.Sounds().CountPlayed("StarArrives"), 6);
    // Six rounds won: the stamp keeps 30 % from now on.
    UntilStamped();
    EXPECT_EQ(round().Bottles->StandingCount(), 4);  // 4.5, half to even
}

TEST_F(LastBulletGame, AWrongPickThrowsTheBombThatEndsTheGameOnce) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    UntilStamped();
    game.Sounds().Forget();
    Shoot(game.MissingLetter());
    EXPECT_EQ(round().Bullet.BulletsLeft, 0);
    EXPECT_EQ(round().RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(round().EndedBy(), TRoundEnd::reOutOfBullets);
    EXPECT_EQ(round().LaunchingBullet.Slot(1).State, TLaunchingBullet::lsShaking);
    EXPECT_EQ(game.Sounds().CountPlayed("DoaDead"), 1);
    EXPECT_TRUE(game.Music().Paused());
    // Not lost yet: the bandit gets angry, throws, and the bomb flies.
    EXPECT_EQ(Comment(), Kind::ckNone);
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsAngry);
    EXPECT_FALSE(round().Bottles->AllRevealed());
    ASSERT_TRUE(StepUntil([&] { return game.Sounds().CountPlayed("RowdyScared") == 1; }, 42));
    ASSERT_TRUE(StepUntil([&] { return showdown().Bandit.BombFlying(); }, 12));
    EXPECT_NE(round().Rowdy->State(), TRowdy::rsBurntOut);
    ASSERT_TRUE(StepUntil([&] { return showdown().BombLanded(); }, 12));
    EXPECT_EQ(round().Rowdy->State(), TRowdy::rsBurntOut);
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsLaughing);
    EXPECT_EQ(Comment(), Kind::ckGameOver);
    EXPECT_TRUE(round().ScreenComment->Hold());
    EXPECT_TRUE(round().Bottles->AllRevealed());
    EXPECT_TRUE(round().BigExplosion1.Running());
    EXPECT_EQ(round().BigExplosion1.X(), round().Rowdy->Left - 30);
    EXPECT_EQ(game.Music().CurrentTrack(), mtGameOver);
    // Two seconds later the end links.
    game.Step(59);
    EXPECT_FALSE(area().LastBulletRestartLink.Visible());
    game.Step(2);
    EXPECT_TRUE(area().LastBulletRestartLink.Visible());
    EXPECT_TRUE(area().LastBulletToMenuLink.Visible());
    EXPECT_EQ(area().LastBulletToMenuLink.Left, 386);
    // The game ended once and stays ended.
    game.Step(200);
    EXPECT_EQ(round().RoundsEnded, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("Explode"), 3);
    EXPECT_EQ(Comment(), Kind::ckGameOver);
    EXPECT_EQ(game.Scene(), gsMainGame);
    Click(area().LastBulletRestartLink);
    EXPECT_EQ(game.Scene(), gsLastBulletTopicSel);
    EXPECT_FALSE(area().LastBulletRestartLink.Visible());
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST_F(LastBulletGame, AWonRoundIsNeverLostByTheBombOrALateMiss) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    UntilStamped();
    const std::string letters = Standing();
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) Shoot(letters[i]);
    // A wrong letter and the winning one in the same shot: the winning one
    // lands first, the wrong one is dropped.
    ASSERT_TRUE(StepUntil([&] { return round().Rowdy->State() != TRowdy::rsShooting; }));
    game.Type(std::string(1, game.MissingLetter()));
    game.Step();
    game.Type(letters.substr(letters.size() - 1));
    ASSERT_EQ(round().Rowdy->PendingLetters().size(), 2u);
    game.Step(20);
    EXPECT_EQ(round().EndedBy(), TRoundEnd::reWon);
    EXPECT_EQ(round().Bullet.BulletsLeft, 1);
    EXPECT_EQ(Comment(), Kind::ckYeehaa);
    EXPECT_NE(showdown().Bandit.State(), Bandit::bsAngry);
    EXPECT_EQ(game.Sounds().CountPlayed("MissedShot"), 0);
    // A bomb arriving now (there is none) would change nothing.
    showdown().Bandit.OnBombArrives(showdown().Bandit);
    EXPECT_FALSE(showdown().BombLanded());
    EXPECT_NE(round().Rowdy->State(), TRowdy::rsBurntOut);
    EXPECT_EQ(Comment(), Kind::ckYeehaa);
    ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == 2; }));
}

TEST_F(LastBulletGame, TheFuseBurntDownEndsTheGameAndItsCaptionMakesWay) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    UntilStamped();
    round().DynamiteTimer.Time = 660;
    round().DynamiteTimer.ResetFuse();
    ASSERT_TRUE(StepUntil([&] { return round().RoundState() == TRoundState::rsEnded; }, 25));
    EXPECT_EQ(round().EndedBy(), TRoundEnd::reTimeUp);
    EXPECT_EQ(Comment(), Kind::ckTimeUp);
    EXPECT_TRUE(round().ScreenComment->Hold());
    EXPECT_TRUE(round().Bottles->AllRevealed());
    // After two seconds the caption leaves the answer to be read, and the
    // end links show.
    ASSERT_TRUE(StepUntil([&] { return area().LastBulletToMenuLink.Visible(); }, 62));
    EXPECT_TRUE(area().LastBulletRestartLink.Visible());
    EXPECT_EQ(round().ScreenComment->Phase(), TScreenComment::cpLeaving);
    ASSERT_TRUE(StepUntil([&] { return Comment() == Kind::ckNone; }, 20));
    game.Step(100);
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(round().RoundsEnded, 1);
    Click(area().LastBulletToMenuLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_FALSE(area().LastBulletToMenuLink.Visible());
}

TEST_F(LastBulletGame, TheLastLevelEndsWithTheBarrelShot) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    // The game has come as far as the last star of the last level.
    showdown().Level.CurrentLevel = showdown().Level.MaxLevel;
    for (int i = 0; i < 5; ++i) showdown().Progress.AddStar();
    WinRound();
    EXPECT_NE(Comment(), Kind::ckYeehaa);
    game.Sounds().Forget();
    ASSERT_TRUE(StepUntil([&] { return showdown().BarrelShotDue(); }, 40));
    EXPECT_TRUE(round().Background.MineDark());
    EXPECT_EQ(round().Rowdy->State(), TRowdy::rsIdleLoop);
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsScared);
    EXPECT_EQ(Comment(), Kind::ckShowtime);
    EXPECT_EQ(game.Sounds().CountPlayed("PacoScared2"), 1);
    EXPECT_EQ(game.Sounds().CountPlayed("DoaDead"), 1);
    EXPECT_TRUE(game.Music().Paused());
    // At the Showtime's end the hero shoots the barrel.
    ASSERT_TRUE(StepUntil([&] { return round().Rowdy->State() == TRowdy::rsShootingBarrel; }, 90));
    ASSERT_TRUE(StepUntil([&] { return showdown().Bandit.State() == Bandit::bsBurnt; }, 20));
    EXPECT_TRUE(showdown().FallingBullets.Bullet(1).Active);
    EXPECT_EQ(round().BigExplosion1.X(), 5);
    EXPECT_EQ(round().BigExplosion1.Y(), 140);
    EXPECT_TRUE(round().BackgroundQuake->Shaking);
    EXPECT_EQ(Comment(), Kind::ckYouWin);
    EXPECT_TRUE(round().ScreenComment->Hold());
    EXPECT_EQ(game.Music().CurrentTrack(), mtScoring);
    // Four seconds later the picture of the won game.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { return ++frames, game.Scene() == gsLastBulletWin; }, 200));
    EXPECT_NEAR(frames, 4000 / 33 + 1, 2);
    EXPECT_EQ(f().BackgroundPicture->FileName(), "LastBulletWin.dat");
    EXPECT_TRUE(area().LastBulletToMenuLink.Visible());
    EXPECT_EQ(area().LastBulletToMenuLink.Left, 515);
    EXPECT_EQ(area().LastBulletToMenuLink.Top, 422);
    game.Step(3);
    Click(area().LastBulletToMenuLink);
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST_F(LastBulletGame, RestartingWhileTheBombIsInTheAir) {
    ChooseOnePhrase("GOLD RUSH", "NUGGETS");
    StartFromTheMenu();
    UntilStamped();
    Shoot(game.MissingLetter());
    ASSERT_TRUE(StepUntil([&] { return showdown().Bandit.BombFlying(); }, 60));
    // Away through the panel menu, and a new game at once.
    Click(round().PanelMenuLink);
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    Click(f().Area<TPauseArea>().GameMenuQuitLink);
    ASSERT_EQ(game.Scene(), gsQuitConfirm);
    Click(f().Area<TPauseArea>().QuitOKLink);
    ASSERT_EQ(game.Scene(), gsMenu);
    const int endedBefore = round().RoundsEnded;
    StartFromTheMenu();
    EXPECT_FALSE(showdown().Bandit.BombFlying());
    EXPECT_EQ(showdown().Bandit.State(), Bandit::bsIgniting);
    EXPECT_EQ(Comment(), Kind::ckNone);
    UntilStamped();
    game.Step(100);
    EXPECT_FALSE(showdown().BombLanded());
    EXPECT_NE(round().Rowdy->State(), TRowdy::rsBurntOut);
    EXPECT_NE(Comment(), Kind::ckGameOver);
    EXPECT_EQ(round().RoundsEnded, endedBefore);
    EXPECT_EQ(round().RoundState(), TRoundState::rsLive);
    EXPECT_TRUE(round().Keyboard.Enabled);
}

TEST_F(LastBulletGame, StartWithoutATopicSaysSo) {
    OpenTopicSelection();
    // "My Topics" holds nothing here: no topic is chosen.
    f().Area<TTopicArea>().Browser.Category.SetCategoryIdx(kMyTopicsCategory);
    Click(area().StartLastBulletLink);
    EXPECT_EQ(game.Scene(), gsNoTopicMessage);
    game.Step(2);
    Click(f().Area<TTopicArea>().NoTopicOKLink);
    EXPECT_EQ(game.Scene(), gsLastBulletTopicSel);
    EXPECT_EQ(round().RoundsStarted, 0);
}

// Pictures of a game for the eye: the stamp, the bandit's throw and the bomb,
// the level display with the stars arriving, the barrel shot.
TEST_F(LastBulletGame, CapturesForTheEye) {
    const char* folder = std::getenv("SAGERUN_LASTBULLET_CAPTURES");
    if (!folder) GTEST_SKIP() << "set SAGERUN_LASTBULLET_CAPTURES to a folder to save the pictures";
    const std::filesystem::path out = folder;
    std::filesystem::create_directories(out);
    ChooseOnePhrase("THE GOLDEN", "NUGGET SALOON");
    StartFromTheMenu();
    game.Step(30);
    game.SaveFrame(out / "igniting.png");
    ASSERT_TRUE(game.RunUntilLive());
    game.Step(8);
    game.SaveFrame(out / "stamping.png");
    game.Step(4);
    game.SaveFrame(out / "stamp-bottles-falling.png");
    game.Step(6);
    game.SaveFrame(out / "stamp-bottles-fallen.png");
    for (char c : Standing()) Shoot(c);
    game.Step(10);
    game.SaveFrame(out / "won-shocked-star.png");
    ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == 2; }, 600));
    // The board fills: the level's end, the stars flying to the display.
    for (int i = 0; i < 4; ++i) showdown().Progress.AddStar();
    WinRound();
    ASSERT_TRUE(StepUntil([&] { return Comment() == Kind::ckLevelUp; }, 60));
    game.Step(20);
    game.SaveFrame(out / "levelup.png");
    ASSERT_TRUE(StepUntil([&] { return showdown().Stars.ActiveCount() > 0; }, 200));
    game.Step(18);
    game.SaveFrame(out / "stars-flying.png");
    ASSERT_TRUE(StepUntil([&] { return showdown().Level.Shaking(); }, 60));
    game.Step(2);
    game.SaveFrame(out / "level-display.png");
    // A wrong pick: the throw, the bomb in the air, its landing.
    UntilStamped();
    Shoot(game.MissingLetter());
    game.SaveFrame(out / "bullet-launched.png");
    ASSERT_TRUE(StepUntil([&] { return showdown().Bandit.State() == Bandit::bsThrowing; }, 60));
    game.Step(6);
    game.SaveFrame(out / "throwing.png");
    game.Step(7);
    game.SaveFrame(out / "bomb-flying.png");
    ASSERT_TRUE(StepUntil([&] { return showdown().BombLanded(); }, 30));
    game.Step(3);
    game.SaveFrame(out / "bomb-landed.png");
    game.Step(70);
    game.SaveFrame(out / "game-over-links.png");
    // A new game, already at the last star of the last level.
    Click(area().LastBulletRestartLink);
    game.Step(2);
    Click(area().StartLastBulletLink);
    showdown().Level.CurrentLevel = showdown().Level.MaxLevel;
    for (int i = 0; i < 5; ++i) showdown().Progress.AddStar();
    WinRound();
    ASSERT_TRUE(StepUntil([&] { return Comment() == Kind::ckShowtime; }, 60));
    game.Step(20);
    game.SaveFrame(out / "showtime-scared.png");
    ASSERT_TRUE(StepUntil([&] { return showdown().Bandit.State() == Bandit::bsBurnt; }, 120));
    game.Step(4);
    game.SaveFrame(out / "barrel-shot-bullets-falling.png");
    game.Step(20);
    game.SaveFrame(out / "barrel-shot-burnt.png");
    ASSERT_TRUE(StepUntil([&] { return game.Scene() == gsLastBulletWin; }, 200));
    game.Step(2);
    game.SaveFrame(out / "won-picture.png");
}
