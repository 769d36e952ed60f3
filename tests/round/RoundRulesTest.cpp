// Every game mode's rules against the events of a round, without the game
// around them: a round on a bare stage (nothing is drawn), a host that only
// records, and one phrase. The rows of the table are the modes; each test is
// one event. The Last Bullet rows play with the barrel bandit: his stamp
// opens the round (and leaves only a few letters standing), a wasted bullet
// makes him throw his bomb, and the game is lost when it lands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "RoundTestKit.hpp"
#include "AssetNames.hpp"
#include "TopicFile.hpp"
#include "audio/MusicPlayer.hpp"
#include "modes/career/CareerRules.hpp"
#include "modes/prizes/CoinsAndItems.hpp"
#include "modes/showdown/BarrelShowdown.hpp"
#include "modes/duel/ChallengerClass.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "modes/lastbullet/LastBulletModeRules.hpp"
#include "modes/single/SingleRules.hpp"
#include "modes/versus/VersusComputerRules.hpp"
#include "modes/versus/VersusCharacterClass.hpp"
#include "modes/versus/VersusHumanRules.hpp"
#include "round/Round.hpp"
#include "widgets/MouseCursor.hpp"

using namespace sagerun;
namespace fs = std::filesystem;
using Kind = TScreenComment::TCommentKind;

namespace {

// What each mode's rules make of the same events.
struct ModeCase {
    const char* name;
    std::function<std::unique_ptr<TRoundRules>()> make;
    int bullets;  // the mode's standard bullets
    // A wrong letter of the player: "bullet" (one spent), "turn" (passes to
    // the left side) or "lost" (the only bullet; the round is lost).
    const char* miss;
    Kind wonByPlayer;    // the player's letter completes the phrase
    Kind wonByLeft;      // the left side's letter completes it
    bool perfectCounts;  // a round without a miss is counted
    Kind outOfBullets;   // the comment when the last bullet is spent
    bool timeUpHeld;     // the time-up caption stays until the mode takes it
    bool f12;            // F12 works the Guess Now button
    bool prizes = false;    // letters pay coins onto the scale, stars bring items
    bool tutorial = false;  // the career's Guess Now tutorial is on
    // The barrel bandit plays: the loss comes with his bomb, after his
    // anger and the throw; the mode's end links show 2 s after a lost game.
    bool bandit = false;
    bool endLinks = false;
    // Rounds played in turns: the caption when the left side takes the turn
    // (the challenger is Hawk, player 1 the old-timer), and the caption of
    // the player's round that nails his fifth star.
    Kind leftTurn = Kind::ckNone;
    Kind matchWonByPlayer = Kind::ckNone;
};

TGameLink restartLink, toMenuLink;

// The single player's rules on the career's Guess Now tutorial level: the
// tutorial is the career's, its rule about the keyboard is the round's.
class TTutorialRules : public TSingleRules {
   public:
    bool GuessNowTutorial(const TRound&) const override { return true; }
};

const ModeCase kModes[] = {
    {"Single", [] { return std::make_unique<TSingleRules>(); }, 6, "bullet", Kind::ckPerfect,
     Kind::ckPerfect, true, Kind::ckYouLose, false, true, true},
    {"GuessNowTutorial", [] { return std::make_unique<TTutorialRules>(); }, 6, "bullet",
     Kind::ckPerfect, Kind::ckPerfect, true, Kind::ckYouLose, false, true, true, true},
    {"CareerNormal", [] { return std::make_unique<TCareerNormalRules>(); }, 6, "bullet",
     Kind::ckPerfect, Kind::ckPerfect, true, Kind::ckYouLose, false, true},
    {"CareerDuel", [] { return std::make_unique<TCareerDuelRules>(); }, 6, "turn", Kind::ckYeehaa,
     Kind::ckYouMissed, false, Kind::ckNone, false, true, false, false, false, false,
     Kind::ckTurnIndian, Kind::ckYouWin},
    {"CareerLastBullet", [] { return std::make_unique<TCareerLastBulletRules>(); }, 1, "lost",
     Kind::ckYeehaa, Kind::ckYouMissed, false, Kind::ckYouLose, false, true},
    {"CareerLastBulletBandit", [] { return std::make_unique<TCareerLastBulletRules>(); }, 1,
     "lost", Kind::ckYeehaa, Kind::ckYeehaa, false, Kind::ckYouLose, false, true, false, false,
     true},
    {"VersusComputer", [] { return std::make_unique<TVersusComputerRules>(); }, 6, "turn",
     Kind::ckYeehaa, Kind::ckYouMissed, false, Kind::ckYouLose, false, false, false, false, false,
     false, Kind::ckTurnIndian, Kind::ckYouWin},
    // Both players' rounds are Yeehaa; the match goes to player 2's caption.
    {"VersusHuman", [] { return std::make_unique<TVersusHumanRules>(); }, 6, "turn", Kind::ckYeehaa,
     Kind::ckYeehaa, false, Kind::ckNone, false, false, false, false, false, false,
     Kind::ckTurnOldman, Kind::ckP2Wins},
    {"LastBulletWithoutBandit",
     [] { return std::make_unique<TLastBulletModeRules>(restartLink, toMenuLink); }, 1, "lost",
     Kind::ckYeehaa, Kind::ckYouMissed, false, Kind::ckYouLose, true, false, false, false, false,
     true},
    {"LastBullet", [] { return std::make_unique<TLastBulletModeRules>(restartLink, toMenuLink); },
     1, "lost", Kind::ckYeehaa, Kind::ckYeehaa, false, Kind::ckGameOver, true, false, false, false,
     true, true},
};

class RecordingHost : public TRoundHost {
   public:
    TRoundRules* rules = nullptr;
    TRoundRules& Rules() override { return *rules; }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    MusicPlayer& Music() override { return music; }
    TGameScene& Scene() override { return scene; }
    std::string PlayerName() const override { return "PAT"; }
    void ShowCursor() override { ++cursorShown; }

    std::vector<std::string> Errors;
    SilentMusicBox music;
    TGameScene scene;
    int cursorShown = 0;
};

class RoundRules : public testing::TestWithParam<ModeCase> {
   protected:
    void SetUp() override {
        const fs::path dir =
            fs::path(testing::TempDir()) / ("rules-" + std::string(GetParam().name));
        fs::create_directories(dir);
        folders.data = fs::path(SAGERUN_GAME_DIR) / "DATA";
        folders.save = dir;
        const std::pair<std::string, std::string> rows[] = {{"GOLD RUSH", ""}};
        topic = writeTopicFile(dir / "One Phrase.lsd", entriesFromRows(rows));

        rules = GetParam().make();
        host.rules = rules.get();
        stage.SFXPlayer = &sounds;
        stage.Cursor = &cursor;
        round = std::make_unique<TRound>(stage, random, folders, host);
        TLevelPlan plan;
        plan.Topic.FileName = topic;
        plan.Place = TBackgroundKind::bgVillage;
        plan.Bullets = GetParam().bullets;
        plan.FuseTime = 300000;
        plan.GuessNowShown = true;
        round->StartLevel(plan);
        round->WordList->LoadTopic(topic);
        host.scene.SetValue(gsMainGame);
        // The barrel bandit is not there; the challenger is, but its seams
        // count what it is asked. The turns run on a marker and a bar of
        // five stars, as in the game.
        if (auto* twoSided = dynamic_cast<TTwoSidedRules*>(rules.get())) {
            turnInfo = std::make_unique<TTurnInfo>(round->ActiveTurn);
            turnInfo->SFXPlayer = &sounds;
            turnInfo->OnTurnChange = [this](TTurnInfo&) { rules->TurnChanged(*round); };
            twoSided->TurnInfo = turnInfo.get();
            bar.MaxDots = 5;
            twoSided->Bar = &bar;
        }
        if (auto* duel = dynamic_cast<TDuelRoundRules*>(rules.get())) {
            challenger.SetBanditType(TBanditTypes::bdIndian);
            duel->Challenger = &challenger;
            duel->AskChallenger = [this] { ++asked; };
            duel->ResetChallenger = [this] { ++resets; };
        }
        if (auto* human = dynamic_cast<TVersusHumanRules*>(rules.get())) {
            player1.SetCharacterType(TVersusCharTypes::chOldman);
            player2.SetCharacterType(TVersusCharTypes::chRowdy);
            for (TVersusCharacter* c : {&player1, &player2}) {
                const TActiveTurn side = c == &player1 ? TActiveTurn::atLeft : TActiveTurn::atRight;
                c->OnShooting = [this, side](TVersusCharacter&, char l) {
                    round->LetterShotLands(l, side);
                };
            }
            human->LeftCharacter = &player1;
            human->RightCharacter = &player2;
        }
        if (GetParam().prizes) {
            prizes = std::make_unique<TCoinsAndItems>(*round, random, folders.data);
            dynamic_cast<TBulletRoundRules&>(*rules).Prizes = prizes.get();
        }
        if (GetParam().bandit) {
            showdown = std::make_unique<TBarrelShowdown>(*round, random);
            showdown->Prepare(dynamic_cast<TLastBulletRules&>(*rules), 6, 3);
        }
        if (auto* mode = dynamic_cast<TLastBulletModeRules*>(rules.get())) mode->ResetEnd();
        round->StartRound();
        round->RoundLive();  // the bartender's walk is not played here
        ASSERT_EQ(round->RoundState(), TRoundState::rsLive);
        if (!showdown) return;
        // The bandit stamps: the keyboard opens, a few letters stand.
        EXPECT_FALSE(round->Keyboard.Enabled);
        Frames(9);
        EXPECT_TRUE(round->Keyboard.Enabled);
        EXPECT_EQ(round->Bottles->StandingCount(), 2);  // 20 % of 8
    }

    // Frames of what the mode draws and of the captions (the rest of the
    // round's frame plays no part here).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            for (int layer = 0; layer <= int(TRoundLayer::rlItems); ++layer)
                rules->DrawLayer(*round, TRoundLayer(layer), 0, 0);
            round->ScreenComment->Draw();
        }
    }

    // Frames until the bandit's bomb has landed (it takes 61 after the throw).
    void UntilTheBombLands() {
        if (!showdown) return;
        EXPECT_EQ(Comment(), Kind::ckNone);
        EXPECT_EQ(showdown->Bandit.State(), TBarrelBandit::bsAngry);
        for (int i = 0; i < 61 && !showdown->BombLanded(); ++i) Frames(1);
        EXPECT_TRUE(showdown->BombLanded());
        EXPECT_EQ(round->Rowdy->State(), TRowdy::rsBurntOut);
    }

    // The letters standing, each once, in the order of the shelf.
    std::string Standing() const {
        std::string letters;
        for (char c : round->Bottles->StandingLetters())
            if (letters.find(c) == std::string::npos) letters += c;
        return letters;
    }

    // A letter picked by the player, as the keyboard hands it on, and its
    // shot landing (the hero's shot, or the two players' gunslingers' of
    // versus human, take a few frames).
    void Pick(char letter) {
        round->PickLetter(letter);
        for (int i = 0; i < 60 && Shooting(); ++i) {
            round->Rowdy->Draw();
            for (TVersusCharacter* c : {&player1, &player2}) c->Draw();
        }
    }
    bool Shooting() const {
        return !round->Rowdy->PendingLetters().empty() || !player1.PendingLetters().empty() ||
               !player2.PendingLetters().empty();
    }

    Kind Comment() const { return round->ScreenComment->Kind(); }

    RandomSource random{3};
    roundtest::RecordingSFX sounds;
    TMouseCursor cursor;
    TStage stage;
    GameFolders folders;
    fs::path topic;
    RecordingHost host;
    std::unique_ptr<TRoundRules> rules;
    std::unique_ptr<TRound> round;
    std::unique_ptr<TCoinsAndItems> prizes;
    std::unique_ptr<TBarrelShowdown> showdown;
    std::unique_ptr<TTurnInfo> turnInfo;  // on the round's turn
    TVersusBar bar;
    TChallenger challenger{random};
    TVersusCharacter player1, player2;
    int asked = 0, resets = 0;
};

}  // namespace

TEST_P(RoundRules, APlayersMiss) {
    const ModeCase& m = GetParam();
    const int askedBefore = asked;
    Pick('Z');
    const std::string miss = m.miss;
    if (miss == "bullet") {
        EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets - 1);
        EXPECT_EQ(round->ActiveTurn, TActiveTurn::atRight);
        EXPECT_TRUE(round->Keyboard.Enabled);
        EXPECT_EQ(round->RoundState(), TRoundState::rsLive);
    } else if (miss == "turn") {
        EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets);
        EXPECT_EQ(round->ActiveTurn, TActiveTurn::atLeft);
        EXPECT_EQ(round->RoundState(), TRoundState::rsLive);
        if (dynamic_cast<TDuelRoundRules*>(rules.get())) {
            EXPECT_FALSE(round->Keyboard.Enabled);
            EXPECT_EQ(asked, askedBefore + 1);
        }
        // The side that takes the turn is told, with the reload sound.
        EXPECT_EQ(Comment(), m.leftTurn);
        EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), snd::Reload), 1);
        EXPECT_TRUE(turnInfo->MeterRunning());
    } else {
        EXPECT_EQ(round->Bullet.BulletsLeft, 0);
        EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
        UntilTheBombLands();
        EXPECT_EQ(Comment(), m.outOfBullets);
    }
}

TEST_P(RoundRules, AHitKeepsTheTurnAndTheBullets) {
    const ModeCase& m = GetParam();
    Pick(Standing()[0]);
    EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets);
    EXPECT_EQ(round->ActiveTurn, TActiveTurn::atRight);
    EXPECT_EQ(round->RoundState(), TRoundState::rsLive);
    EXPECT_TRUE(round->Keyboard.Enabled);
}

TEST_P(RoundRules, TheWinningPickEndsTheRoundOnceAndCountsForTheCombo) {
    const ModeCase& m = GetParam();
    const std::string letters = Standing();  // "GOLDRUSH" without the bandit
    const int last = int(letters.size()) - 1;
    for (int i = 0; i < last; ++i) Pick(letters[i]);
    ASSERT_EQ(round->RoundState(), TRoundState::rsLive);
    EXPECT_EQ(round->ComboInfo.Hits(), last);
    Pick(letters[last]);
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(round->RoundsEnded, 1);
    EXPECT_EQ(Comment(), m.wonByPlayer);
    EXPECT_EQ(round->ComboInfo.Hits(), last + 1);
    EXPECT_EQ(round->PerfectCount, m.perfectCounts ? 1 : 0);
    EXPECT_FALSE(round->Keyboard.Enabled);
    // The comment's end starts the next round in every mode.
    round->AfterRoundComment();
    EXPECT_EQ(round->RoundsStarted, 2);
    EXPECT_EQ(round->RoundState(), TRoundState::rsIntro);
}

TEST_P(RoundRules, TheLastBulletSpent) {
    const ModeCase& m = GetParam();
    round->Bullet.BulletsLeft = 1;
    round->OutOfBullets();
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_FALSE(round->Keyboard.Enabled);
    UntilTheBombLands();
    EXPECT_EQ(Comment(), m.outOfBullets);
    if (m.outOfBullets != Kind::ckNone) EXPECT_TRUE(round->Bottles->AllRevealed());
    // A second report changes nothing; the bomb lands once.
    round->OutOfBullets();
    round->TimeUp();
    if (showdown) showdown->Bandit.OnBombArrives(showdown->Bandit);
    EXPECT_EQ(round->RoundsEnded, 1);
    EXPECT_EQ(Comment(), m.outOfBullets);
    // One blast at the hero, two more to come; nothing of a second landing.
    EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), "Explode"), showdown ? 1 : 0);
    EXPECT_EQ(round->BigExplosion3.Scheduled(), bool(showdown));
}

TEST_P(RoundRules, TimeUp) {
    const ModeCase& m = GetParam();
    round->TimeUp();
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), Kind::ckTimeUp);
    EXPECT_EQ(round->ScreenComment->Hold(), m.timeUpHeld);
    // Where the mode has end links they show after 2 s, and the held
    // caption makes way.
    if (m.endLinks) {
        Frames(60);
        EXPECT_FALSE(toMenuLink.Visible());
        Frames(1);
        EXPECT_TRUE(restartLink.Visible());
        EXPECT_TRUE(toMenuLink.Visible());
        EXPECT_EQ(round->ScreenComment->Phase(), TScreenComment::cpLeaving);
    }
    // Without a mode flow of its own, the end of the caption is game over.
    round->RoundLostCommentEnds();
    EXPECT_EQ(host.scene.Value(), gsGameOver);
}

TEST_P(RoundRules, ARoundIsCreditedToTheSideThatFired) {
    const ModeCase& m = GetParam();
    const std::string letters = Standing();
    const int last = int(letters.size()) - 1;
    for (int i = 0; i < last; ++i) round->LetterShotLands(letters[i], TActiveTurn::atRight);
    round->ActiveTurn = TActiveTurn::atRight;  // whoever holds the turn
    round->LetterShotLands(letters[last], TActiveTurn::atLeft);
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(round->LastShooter(), TActiveTurn::atLeft);
    EXPECT_EQ(Comment(), m.wonByLeft);
    // In the rounds played in turns the side that fired holds the turn now
    // (it begins the next round). A miss landing afterwards passes no turn
    // and spends nothing.
    const TActiveTurn holder = turnInfo ? TActiveTurn::atLeft : TActiveTurn::atRight;
    EXPECT_EQ(round->ActiveTurn, holder);
    round->LetterShotLands('Z', TActiveTurn::atRight);
    round->LetterShotLands('Y', TActiveTurn::atLeft);
    EXPECT_EQ(round->ActiveTurn, holder);
    EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets);
    // The turns stop with the round, and the side that fired begins the
    // next one.
    if (turnInfo) {
        EXPECT_FALSE(turnInfo->MeterRunning());
        EXPECT_EQ(bar.LeftWins(), 1);
        EXPECT_EQ(bar.RightWins(), 0);
    }
    // The end of the YouMissed comment moves on to the next round; a
    // challenger is put back first.
    if (m.wonByLeft == Kind::ckYouMissed) {
        const int resetsBefore = resets;
        round->MissedCommentEnds();
        EXPECT_EQ(round->RoundsStarted, 2);
        if (dynamic_cast<TDuelRoundRules*>(rules.get())) EXPECT_EQ(resets, resetsBefore + 1);
    } else if (turnInfo) {
        EXPECT_EQ(player1.Pose(), TDuelist::poWonRound);
        EXPECT_EQ(player2.Pose(), TDuelist::poShocked);
        round->AfterRoundComment();
        EXPECT_EQ(round->RoundsStarted, 2);
        EXPECT_EQ(player1.Pose(), TDuelist::poLeavingWonRound);
    }
    if (turnInfo) {
        round->RoundLive();
        EXPECT_EQ(round->ActiveTurn, TActiveTurn::atLeft);
    }
}

// The player's round that nails his fifth star takes the match.
TEST_P(RoundRules, TheFifthStarTakesTheMatch) {
    const ModeCase& m = GetParam();
    if (m.matchWonByPlayer == Kind::ckNone) GTEST_SKIP() << "no match in this mode";
    for (int i = 0; i < 4; ++i) bar.AddRightWin();
    for (char c : std::string("GOLDRUSH")) Pick(c);
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_TRUE(bar.RightHasWon());
    EXPECT_EQ(Comment(), m.matchWonByPlayer);
    if (m.matchWonByPlayer == Kind::ckP2Wins) {
        EXPECT_EQ(round->ScreenComment->P2CharType, TVersusCharTypes::chRowdy);
        EXPECT_EQ(player1.Pose(), TDuelist::poLostMatch);
    } else {
        EXPECT_EQ(challenger.Pose(), TDuelist::poLostMatch);
    }
    EXPECT_EQ(host.music.CurrentTrack(), TrackOfKind(mkScoring));
}

// Whatever turn the round opens with, the challenger is not asked for a
// letter while no bottle stands.
TEST_P(RoundRules, TheChallengerIsNeverAskedWithNothingStanding) {
    if (!dynamic_cast<TDuelRoundRules*>(rules.get())) GTEST_SKIP() << "no challenger";
    for (char c : std::string("GOLDRUSH")) round->LetterShotLands(c, TActiveTurn::atRight);
    ASSERT_EQ(round->Bottles->StandingCount(), 0);
    const int askedBefore = asked;
    round->ActiveTurn = TActiveTurn::atLeft;
    rules->RoundLive(*round);
    rules->CorrectPick(*round);
    EXPECT_EQ(asked, askedBefore);
}

TEST_P(RoundRules, GuessNowKeyAndControls) {
    const ModeCase& m = GetParam();
    EXPECT_EQ(rules->GuessNowByKey(), m.f12);
    // Duels are played on turns and stars: no bullets, no fuse.
    EXPECT_EQ(round->Bullet.Visible, std::string(m.miss) != "turn");
    EXPECT_EQ(round->DynamiteTimer.Visible, std::string(m.miss) != "turn");
}

TEST_P(RoundRules, UncoveredLettersPayCoinsAndItemPoints) {
    const ModeCase& m = GetParam();
    Pick('G');
    Pick('O');
    if (!m.prizes) {
        EXPECT_EQ(prizes, nullptr);
        return;
    }
    EXPECT_EQ(prizes->ItemAdder.Points(), 2 + 1);
    for (int i = 0; i < 30; ++i) prizes->CoinRain.Draw();
    EXPECT_EQ(prizes->CoinScale.Money(), 2 + 1);
}

// Guess Now costs two bullets either way; a correct guess is shot down and
// pays the mode's bonus; in the tutorial a wrong one gives the keyboard and
// the items back.
TEST_P(RoundRules, GuessNowRightAndWrong) {
    const ModeCase& m = GetParam();
    if (std::string(m.miss) != "bullet") GTEST_SKIP() << "no Guess Now in this mode";
    // The tutorial holds the keyboard and the items back until the guess.
    round->Keyboard.Enabled = false;
    round->EnableItems(false);
    const std::string up = round->Bottles->AssignedWordUp();  // centred on the shelf
    std::string wrong = up;
    wrong[wrong.find('S')] = 'C';
    EXPECT_FALSE(round->SubmitGuess(wrong, round->Bottles->AssignedWordBottom()));
    EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets - 2);
    EXPECT_EQ(round->RoundState(), TRoundState::rsLive);
    EXPECT_EQ(round->Keyboard.Enabled, m.tutorial);
    EXPECT_EQ(round->ItemsEnabled, m.tutorial);

    round->Bullet.BulletsLeft = m.bullets;
    EXPECT_TRUE(round->SubmitGuess(up, round->Bottles->AssignedWordBottom()));
    EXPECT_EQ(Comment(), Kind::ckQuickShowtime);
    EXPECT_FALSE(round->Keyboard.Enabled);
    EXPECT_FALSE(round->ItemsEnabled);  // no item may cut the show short
    for (int i = 0; i < 200 && round->RoundState() == TRoundState::rsLive; ++i)
        round->Rowdy->Draw();
    EXPECT_EQ(round->RoundState(), TRoundState::rsEnded);
    EXPECT_TRUE(round->Bottles->AllRevealed());
    EXPECT_EQ(round->Bullet.BulletsLeft, m.bullets - 2);
    EXPECT_EQ(round->PerfectCount, 0);
    if (m.prizes) {
        for (int i = 0; i < 60; ++i) prizes->CoinRain.Draw();
        EXPECT_EQ(prizes->CoinScale.Money(), 20 + 14);  // the bonus and the letters
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundRules, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });
