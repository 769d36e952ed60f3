// The figures of the duels: the poses of the challengers and of the
// gunslingers of a match between two players, their sounds, and the
// gunslingers' letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "SoundLog.hpp"
#include "RandomSource.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/duel/ChallengerClass.hpp"
#include "modes/versus/VersusCharacterClass.hpp"

using namespace sagerun;

namespace {

using versustest::SoundLog;

const TBanditTypes kBandits[] = {TBanditTypes::bdOldman, TBanditTypes::bdIndian,
                                 TBanditTypes::bdMexican, TBanditTypes::bdBoss};
const TVersusCharTypes kCharacters[] = {TVersusCharTypes::chRowdy, TVersusCharTypes::chMexican,
                                        TVersusCharTypes::chIndian, TVersusCharTypes::chOldman,
                                        TVersusCharTypes::chBoss};

}  // namespace

// Each challenger celebrates a won round with its own cry, once, at its
// step; the boss celebrates in silence. The pose holds its last frame.
TEST(Duelists, WonRoundCriesOnceAndHolds) {
    struct Case {
        TBanditTypes type;
        std::string sound;
        int step;
    };
    const Case cases[] = {{TBanditTypes::bdOldman, snd::OldmanWin, 3},
                          {TBanditTypes::bdIndian, snd::IndianWin, 5},
                          {TBanditTypes::bdMexican, snd::MexicanWin, 8},
                          {TBanditTypes::bdBoss, "", 0}};
    for (const Case& c : cases) {
        RandomSource random(1);
        SoundLog sounds;
        TChallenger challenger(random);
        challenger.SFXPlayer = &sounds;
        challenger.SetBanditType(c.type);
        challenger.CelebrateRound();
        const int length = int(challenger.Figure().WonRound.size());
        for (int i = 1; i <= length + 40; ++i) {
            challenger.Draw();
            if (i == c.step) {
                EXPECT_EQ(sounds.Played.size(), 1u) << int(c.type);
            }
            if (i == c.step - 1) {
                EXPECT_TRUE(sounds.Played.empty()) << int(c.type);
            }
        }
        EXPECT_EQ(challenger.Pose(), TDuelist::poWonRound);
        EXPECT_EQ(challenger.Step(), length);
        EXPECT_EQ(challenger.LastImage(), challenger.WinningImg);
        if (c.sound.empty())
            EXPECT_TRUE(sounds.Played.empty());
        else
            EXPECT_EQ(sounds.Played, std::vector<std::string>{c.sound});
        // Walking back: the leaving sequence, then breathing.
        challenger.EndCelebration();
        const int leaving = int(challenger.Figure().LeavingWonRound.size());
        for (int i = 0; i < leaving; ++i) challenger.Draw();
        EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
    }
}

// The shocked figure: the sign shows from step 4 to 28 and the pose
// returns to breathing; a lost match holds and walks back on
// EndCelebration; any other pose is left alone.
TEST(Duelists, ShockedAndLostMatch) {
    for (TBanditTypes type : kBandits) {
        RandomSource random(1);
        TChallenger challenger(random);
        challenger.SetBanditType(type);
        challenger.LoseRound();
        const int length = int(challenger.Figure().Shocked.size());
        ASSERT_EQ(length, 34);
        for (int i = 0; i < length; ++i) challenger.Draw();
        EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
        challenger.LoseMatch();
        for (int i = 0; i < 100; ++i) challenger.Draw();
        EXPECT_EQ(challenger.Pose(), TDuelist::poLostMatch);
        EXPECT_EQ(challenger.LastImage(), challenger.LosingImg);
        challenger.EndCelebration();
        EXPECT_EQ(challenger.Pose(), TDuelist::poLeavingLostMatch);
        for (int i = 0; i < 20; ++i) challenger.Draw();
        EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
        challenger.EndCelebration();
        EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
    }
}

// Where each picture goes: the figure's offset plus the pose's own.
TEST(Duelists, PicturesStandOnTheFiguresFeet) {
    RandomSource random(1);
    TChallenger challenger(random);
    challenger.SetBanditType(TBanditTypes::bdIndian);
    challenger.Left = 291;
    challenger.Top = 168;
    challenger.Draw();
    EXPECT_EQ(challenger.LastX(), 291 + 12);
    EXPECT_EQ(challenger.LastY(), 168 - 14);
    challenger.CelebrateRound();
    challenger.Draw();
    EXPECT_EQ(challenger.LastX(), 291 + 12 - 40);
    EXPECT_EQ(challenger.LastY(), 168 - 14 - 13);
    TVersusCharacter boss;
    boss.SetCharacterType(TVersusCharTypes::chBoss);
    boss.Left = 330;
    boss.Top = 170;
    boss.LoseMatch();
    boss.Draw();
    EXPECT_EQ(boss.LastX(), 330 + 15 - 101);
    EXPECT_EQ(boss.LastY(), 170 - 19 + 2);
}

// The old-timer and the boss fire the big gun, Hawk and Paco the bandit's.
TEST(Duelists, ShotSoundsBySide) {
    for (TVersusCharTypes type : kCharacters) {
        SoundLog sounds;
        TVersusCharacter c;
        c.SFXPlayer = &sounds;
        c.SetCharacterType(type);
        c.FireLetter('A');
        for (int i = 0; i < 6; ++i) c.Draw();
        const bool second =
            type == TVersusCharTypes::chMexican || type == TVersusCharTypes::chIndian;
        EXPECT_EQ(sounds.Played,
                  std::vector<std::string>{second ? snd::BanditGun : snd::BigShot})
            << int(type);
    }
}

TEST(Duelists, LettersPickedDuringOneShotArriveTogetherTheLaterFirst) {
    TVersusCharacter c;
    SoundLog sounds;
    c.SFXPlayer = &sounds;
    std::string arrived;
    c.OnShooting = [&](TVersusCharacter&, char letter) { arrived += letter; };
    c.FireLetter('g');
    c.Draw();
    c.Draw();
    c.FireLetter('O');  // the shot starts again
    for (int i = 0; i < 5; ++i) c.Draw();
    EXPECT_TRUE(arrived.empty());
    c.Draw();  // step 6 of the second start
    EXPECT_EQ(arrived, "OG");
    EXPECT_EQ(sounds.Count(snd::BanditGun), 1);
}

TEST(Duelists, AnEmptyShotSoundsButDeliversNothing) {
    TVersusCharacter c;
    c.SetCharacterType(TVersusCharTypes::chRowdy);
    SoundLog sounds;
    c.SFXPlayer = &sounds;
    int arrived = 0;
    c.OnShooting = [&](TVersusCharacter&, char) { ++arrived; };
    c.FireLetter('#');
    for (int i = 0; i < 20; ++i) c.Draw();
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(sounds.Count(snd::BigShot), 1);
    EXPECT_EQ(c.Pose(), TDuelist::poBreathing);
}

// A letter that ends the round may drop the ones still to come.
TEST(Duelists, ALetterThatEndsTheRoundDropsTheRest) {
    TVersusCharacter c;
    std::string arrived;
    c.OnShooting = [&](TVersusCharacter& self, char letter) {
        arrived += letter;
        self.DropPendingLetters();
    };
    c.FireLetter('A');
    c.FireLetter('B');
    for (int i = 0; i < 6; ++i) c.Draw();
    EXPECT_EQ(arrived, "B");
}

TEST(Duelists, GunslingersShareTheChallengersLooks) {
    const std::pair<TVersusCharTypes, TBanditTypes> same[] = {
        {TVersusCharTypes::chMexican, TBanditTypes::bdMexican},
        {TVersusCharTypes::chIndian, TBanditTypes::bdIndian},
        {TVersusCharTypes::chOldman, TBanditTypes::bdOldman}};
    for (const auto& [character, bandit] : same) {
        const TDuelistFigure& a = CharacterFigure(character);
        const TDuelistFigure& b = BanditFigure(bandit);
        EXPECT_EQ(a.BreathingImg, b.BreathingImg);
        EXPECT_EQ(a.Shooting, b.Shooting);
        EXPECT_EQ(a.Dx, b.Dx);
        EXPECT_EQ(a.Dy, b.Dy);
        EXPECT_EQ(a.WinSound, b.WinSound);
    }
    EXPECT_EQ(CharacterFigure(TVersusCharTypes::chRowdy).BreathingImg, img::RowdyBreathing);
    EXPECT_EQ(CharacterFigure(TVersusCharTypes::chBoss).Dy, -19);
    EXPECT_EQ(BanditFigure(TBanditTypes::bdBoss).Dy, -17);
}
