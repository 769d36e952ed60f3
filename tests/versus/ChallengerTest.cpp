// The computer challenger's choice of letters: how often it is right for
// each skill and each part of the phrase shown, what it picks when it cannot
// be wrong, how long it thinks, and that a seed replays its choices.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RandomSource.hpp"
#include "modes/duel/ChallengerClass.hpp"

using namespace sagerun;

namespace {

// The phrase "GOLD RUSH" with nothing shown yet: eight standing letters;
// the free keys are the whole alphabet.
const std::string kStanding = "GOLDRUSH";
// With all 26 keys free and seven different letters in the phrase, 19 wrong letters remain, so a
// miss is possible on each try.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The share is measured from the chosen letter itself and not from ChoseRight, so it does not rely
// on the challenger's own account. StartThinking settles the letter at once; no frames need to be
// drawn, and the next call simply replaces the choice.
double ShareRight(TChallengerSkillLevel skill, double ratio, int tries, std::uint64_t seed) {
    RandomSource random(seed);
    TChallenger challenger(random);
    challenger.SkillLevel = skill;
    int right = 0;
    for (int i = 0; i < tries; ++i) {
        challenger.StartThinking(kStanding, kAlphabet, ratio);
        right += kStanding.find(challenger.ChosenLetter()) != std::string::npos;
    }
    return double(right) / tries;
}

// The rows sit on both sides of each step: 0.30 still has the lower chance and 0.31 the next one.
// For the fourth skill at 0.80 the two rolls are 0.7 and 0.9, so the chance is 1 - 0.3 * 0.1 =
// 0.97, higher than the 0.9 that holds from 0.81 on.
struct ChanceRow {
    double ratio;
    double chance[5];  // skLevel1 .. skLevel5
};

// Rows by the shown ratio; at 80 % both rolls count: 1 - (1 - p1)(1 - p2).
const ChanceRow kChances[] = {
    {0.00, {0.2, 0.3, 0.4, 0.5, 0.6}},
    {0.30, {0.2, 0.3, 0.4, 0.5, 0.6}},
    {0.31, {0.3, 0.4, 0.5, 0.6, 0.7}},
    {0.60, {0.3, 0.4, 0.5, 0.6, 0.7}},
    {0.61, {0.4, 0.5, 0.6, 0.7, 0.8}},
    {0.795, {0.4, 0.5, 0.6, 0.7, 0.8}},  // rounds to 80, but below 0.8: one roll
    {0.80, {0.76, 0.85, 0.92, 0.97, 1.0}},
    {0.81, {0.6, 0.7, 0.8, 0.9, 1.0}},
    {1.00, {0.6, 0.7, 0.8, 0.9, 1.0}},
};

}  // namespace

TEST(Challenger, ChanceOfARightLetterBySkillAndShownRatio) {
    constexpr int kTries = 6000;
    std::uint64_t seed = 11;
    for (const ChanceRow& row : kChances)
        for (int s = 0; s < 5; ++s) {
            // The skill levels are cast from 0 to 4 and also index the chance columns, so the two
            // orders must agree. Each of the 45 pairs has its own fixed seed, 12 to 56, which
            // makes a result repeatable.
            const double share = ShareRight(TChallengerSkillLevel(s), row.ratio, kTries, ++seed);
            // With 6000 tries the standard deviation of a share is at most about 0.0065, so 0.025
            // leaves nearly four of them, yet is far smaller than the 0.1 between neighbouring
            // skills.
            EXPECT_NEAR(share, row.chance[s], 0.025)
                << "skill " << s + 1 << ", shown ratio " << row.ratio;
        }
}

TEST(Challenger, PlaysAtTheFourthSkillUnlessTold) {
    RandomSource random(1);
    EXPECT_EQ(TChallenger(random).SkillLevel, TChallengerSkillLevel::skLevel4);
}

TEST(Challenger, WrongLettersAreFreeKeysOutsideThePhrase) {
    RandomSource random(5);
    TChallenger challenger(random);
    challenger.SkillLevel = TChallengerSkillLevel::skLevel1;
    const std::string free = "ABCGOXZ";  // only B C X Z (and A) are wrong
    for (int i = 0; i < 500; ++i) {
        // The lowest skill at this ratio is right only about one time in five, so most of the 500
        // choices exercise the wrong letters.
        challenger.StartThinking("GO", free, 0.1);
        const char c = challenger.ChosenLetter();
        EXPECT_NE(free.find(c), std::string::npos) << c;
        // ChoseRight is compared in both directions: it must be true for G and O and false for any
        // other letter.
        EXPECT_EQ(challenger.ChoseRight(), c == 'G' || c == 'O');
    }
}

// The lowest skill with nothing shown would miss about four times in five. With no wrong key to
// fall back on, a failed roll must still end in a right letter.
TEST(Challenger, WithNoWrongLetterLeftItCannotMiss) {
    RandomSource random(9);
    TChallenger challenger(random);
    challenger.SkillLevel = TChallengerSkillLevel::skLevel1;
    for (int i = 0; i < 200; ++i) {
        // Every free key is in the phrase.
        challenger.StartThinking("GOLD", "DGLO", 0.0);
        EXPECT_TRUE(challenger.ChoseRight()) << challenger.ChosenLetter();
    }
}

// Repeated letters in the standing text act as weights: A fills three of the four places in
// "AAAB", so it should be chosen 3 / 4 = 0.75 of the time. A draw among the different letters
// would give 0.5.
TEST(Challenger, ALetterInMoreBottlesIsLikelier) {
    RandomSource random(21);
    TChallenger challenger(random);
    challenger.SkillLevel = TChallengerSkillLevel::skLevel5;
    int a = 0;
    constexpr int kTries = 8000;
    for (int i = 0; i < kTries; ++i) {
        challenger.StartThinking("AAAB", "AB", 1.0);  // always right
        a += challenger.ChosenLetter() == 'A';
    }
    EXPECT_NEAR(double(a) / kTries, 0.75, 0.02);
}

TEST(Challenger, NothingStandingMeansNothingToThinkAbout) {
    RandomSource random(2);
    TChallenger challenger(random);
    challenger.StartThinking("", kAlphabet, 1.0);
    EXPECT_FALSE(challenger.Thinking());
    // At 33 ms a frame, 200 frames are 6600 ms, longer than the longest think of 3500 ms, so a
    // shot that was wrongly pending would have started by now.
    for (int i = 0; i < 200; ++i) challenger.Draw();
    EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
}

TEST(Challenger, ThinksOneOfThreeTimesAndOnlyTheLongThinkShowsTheBalloon) {
    RandomSource random(4);
    TChallenger challenger(random);
    int times[3] = {};
    for (int i = 0; i < 3000; ++i) {
        challenger.StartThinking(kStanding, kAlphabet, 0.0);
        const int t = challenger.ThinkTime();
        ASSERT_TRUE(t == 500 || t == 1500 || t == 3500) << t;
        // The three times map to the slots 0, 1 and 2, and the assertion before it guarantees that
        // the last slot holds nothing but 3500.
        ++times[t == 500 ? 0 : t == 1500 ? 1 : 2];
        EXPECT_EQ(challenger.BalloonShown(), t == 3500);
        // The pick has to stay within 0 to 3 after each start, even when the balloon is not shown.
        EXPECT_GE(challenger.BalloonPick(), 0);
        EXPECT_LE(challenger.BalloonPick(), 3);
    }
    for (int n : times) EXPECT_NEAR(n / 3000.0, 1 / 3.0, 0.03);
}

// Thinking, then the shot: the letter arrives at step 6 of the shot.
TEST(Challenger, ShootsItsLetterAfterThinking) {
    RandomSource random(7);
    TChallenger challenger(random);
    std::vector<char> guesses;
    challenger.OnGuess = [&](TChallenger&, char c) { guesses.push_back(c); };
    challenger.StartThinking(kStanding, kAlphabet, 0.0);
    // This rounds the think time up to whole frames of 33 ms: 500 gives 16, 1500 gives 46 and 3500
    // gives 107. One frame fewer is still too short in each case, for example 15 * 33 = 495.
    const int thinkFrames = (challenger.ThinkTime() + 32) / 33;
    for (int i = 0; i < thinkFrames - 1; ++i) challenger.Draw();
    EXPECT_TRUE(challenger.Thinking());
    EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
    challenger.Draw();  // the thinking ends and the shot starts
    EXPECT_EQ(challenger.Pose(), TDuelist::poShooting);
    // The frame that ended the thinking already counts as step 1 of the shot, so these four reach
    // step 5 and the letter is not due yet.
    for (int i = 0; i < 4; ++i) challenger.Draw();
    EXPECT_TRUE(guesses.empty());
    challenger.Draw();  // step 6
    ASSERT_EQ(guesses.size(), 1u);
    EXPECT_EQ(guesses[0], challenger.ChosenLetter());
    // These further frames let the shot run out; the pose must return to breathing and the letter
    // must not be sent a second time.
    for (int i = 0; i < 30; ++i) challenger.Draw();
    EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
    EXPECT_EQ(guesses.size(), 1u);
}

TEST(Challenger, ASureLetterIsShotOnTheNextFrame) {
    RandomSource random(3);
    TChallenger challenger(random);
    challenger.SkillLevel = TChallengerSkillLevel::skLevel5;  // the sure roll always holds
    challenger.StartThinking(kStanding, kAlphabet, 0.9);
    // A sure letter starts with its whole think time already counted as elapsed, so the first Draw
    // goes straight to the shot.
    EXPECT_EQ(challenger.ThinkElapsed(), challenger.ThinkTime());
    challenger.Draw();
    EXPECT_EQ(challenger.Pose(), TDuelist::poShooting);
}

TEST(Challenger, StoppedThinkingShootsNothing) {
    RandomSource random(8);
    TChallenger challenger(random);
    int guesses = 0;
    challenger.OnGuess = [&](TChallenger&, char) { ++guesses; };
    challenger.StartThinking(kStanding, kAlphabet, 0.0);
    // Stopping must drop the pending shot and also hide the balloon, whichever think time was
    // drawn.
    challenger.StopThinking();
    EXPECT_FALSE(challenger.BalloonShown());
    for (int i = 0; i < 200; ++i) challenger.Draw();
    EXPECT_EQ(guesses, 0);
    EXPECT_EQ(challenger.Pose(), TDuelist::poBreathing);
}

TEST(Challenger, TheSameSeedMakesTheSameChoices) {
    auto choices = [](std::uint64_t seed) {
        RandomSource random(seed);
        TChallenger challenger(random);
        std::string s;
        for (int i = 0; i < 50; ++i) {
            // The ratio climbs from 0 to 0.98 in steps of 0.02, so the replay covers each band of
            // chances and, at i = 40, the double roll at 0.8.
            challenger.StartThinking(kStanding, kAlphabet, i / 50.0);
            s += challenger.ChosenLetter();
            // Whole seconds turn the times 500, 1500 and 3500 into the digits 0, 1 and 3, so the
            // text records both the letter and the length of each think.
            s += char('0' + challenger.ThinkTime() / 1000);
        }
        return s;
    };
    EXPECT_EQ(choices(42), choices(42));
    EXPECT_NE(choices(42), choices(43));
}
