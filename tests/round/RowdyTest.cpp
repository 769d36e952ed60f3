// The hero: when letter shots land, how poses begin and end, item shots, the
// execution scripts, and where the pictures are drawn.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RoundTestKit.hpp"
#include "round/RowdyClass.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;

namespace {

using Log = std::vector<std::string>;

// Hands each sound to a callback instead of keeping its own list, so that sounds and the hero's
// events end up in one log and their order can be compared.
class LogSFX : public TSFXPlayer {
public:
    explicit LogSFX(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
    void PlaySound(const std::string& name) override { note_("sound " + name); }

private:
    std::function<void(const std::string&)> note_;
};

// Drives the hero by calling Draw, which is what advances him, and writes each event down with the
// number of the frame it came on. The expected logs therefore check timing and order at once, as
// in "7 fire A" followed by "8 sound BigShot".
class RowdyTest : public testing::Test {
protected:
    void SetUp() override {
        rowdy.Left = 350;
        rowdy.Top = 164;
        rowdy.SFXPlayer = &sfx;
        rowdy.OnShootingFire = [this](TRowdy&, char c) { Note(std::string("fire ") + c); };
        rowdy.OnShootingBottle = [this](TRowdy&, SDL_Point p) {
            Note("bottle " + std::to_string(p.x) + "," + std::to_string(p.y));
        };
        rowdy.OnReleaseDynamite = [this](TRowdy&) { Note("release"); };
        rowdy.OnShootingBarrel = [this](TRowdy&) { Note("barrel"); };
        rowdy.OnOneExecution = [this](TRowdy&) { Note("execution"); };
        rowdy.OnFinalExecution = [this](TRowdy&) { Note("final"); };
        rowdy.OnExecutingFinished = [this](TRowdy&) { Note("finished"); };
    }

    // The entry carries the current frame number; an event raised between two draws gets the
    // number of the last frame drawn.
    void Note(const std::string& what) { log.push_back(std::to_string(frame) + " " + what); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the draw, so events raised inside the first Draw are logged as frame
            // 1, not 0.
            ++frame;
            rowdy.Draw();
        }
    }

    // Frames until the state differs from `s` (at most `limit`).
    int FramesWhile(TRowdy::TRowdyState s, int limit = 1000) {
        int n = 0;
        // The state is tested before each draw, so the frame on which the pose ends is counted as
        // part of it. A pose that holds would never leave the loop by itself; the limit ends it.
        while (rowdy.State() == s && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    // Declared ahead of the hero, since members are built in this order and his constructor takes
    // it.
    RandomSource random{99};
    TRowdy rowdy{random};
    int frame = 0;
    Log log;
    LogSFX sfx{[this](const std::string& s) { Note(s); }};
};

// ---- letter shots ---------------------------------------------------------

struct ShotCase {
    const char* name;
    std::vector<std::pair<int, char>> picks;  // frames drawn before the pick, letter
    Log events;
};

TEST_F(RowdyTest, LettersLandOnTheLandingFrameOfTheirShot) {
    // A fresh shot lands on its 7th frame and sounds on its 8th. A pick after frame 7 lands on
    // frame 8 and moves the sound to 9. A pick after frame 10 finds the gun two steps into its
    // recoil and needs one frame to land, on 11. A pick after frame 15, when the shot is over,
    // lands on 21: six frames later instead of seven.
    const ShotCase cases[] = {
        {"one letter", {{0, 'A'}}, {"7 fire A", "8 sound BigShot"}},
        {"three letters in one shot land together, newest first",
         {{0, 'A'}, {3, 'B'}, {5, 'C'}},
         {"7 fire C", "7 fire B", "7 fire A", "8 sound BigShot"}},
        {"a pick right after the landing frame lands on the next frame",
         {{0, 'A'}, {7, 'B'}},
         {"7 fire A", "8 fire B", "9 sound BigShot"}},
        {"a pick at recoil step 2 resumes aiming at the mirrored frame",
         {{0, 'A'}, {10, 'B'}},
         {"7 fire A", "8 sound BigShot", "11 fire B", "12 sound BigShot"}},
        {"the next shot after a finished one takes a frame less",
         {{0, 'A'}, {15, 'B'}},
         {"7 fire A", "8 sound BigShot", "21 fire B", "22 sound BigShot"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset a case would begin where the one before it left the hero, and a shot
        // that follows a finished one lands a frame early.
        rowdy.Reset();
        log.clear();
        frame = 0;
        for (const auto& [before, letter] : c.picks) {
            // The pick's number counts from the start of the case, not from the pick before it:
            // for 3 and then 5, three frames are drawn and then two more. Picks must therefore be
            // listed in rising order.
            Frames(before - frame);
            rowdy.ShootLetter(1, letter);
        }
        // Fills every case up to frame 40, past the end of the latest shot, so a letter landing
        // twice or a stray sound would show in the log.
        Frames(40 - frame);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(rowdy.State(), TRowdy::rsBreathing);
        EXPECT_TRUE(rowdy.PendingLetters().empty());
    }
}

TEST_F(RowdyTest, AShotAimsEightFramesRecoilsSevenAndBreathesAgain) {
    rowdy.ShootLetter(2, 'A');
    std::vector<int> patterns;
    // The state changes at the end of the 15th draw, so that frame still shows the shooting
    // picture and belongs in the list.
    while (rowdy.State() == TRowdy::rsShooting) {
        Frames(1);
        EXPECT_EQ(rowdy.LastImage(), rowdy.ShootingRightImg);
        patterns.push_back(rowdy.LastPattern());
    }
    // The first eight entries are the aim and the last seven the recoil. The letter lands on the
    // 7th, the first to show pattern 5.
    EXPECT_EQ(patterns, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 0, 0}));
    Frames(1);
    EXPECT_EQ(rowdy.LastImage(), rowdy.BreathingImg);
    EXPECT_EQ(rowdy.Step(), 1);
}

TEST_F(RowdyTest, DroppedLettersNeverLand) {
    rowdy.ShootLetter(0, 'A');
    rowdy.ShootLetter(0, 'B');
    Frames(3);
    // Only the letters are taken away; the shot plays on, which is why its sound still comes on
    // frame 8.
    rowdy.DropPendingLetters();
    Frames(30);
    EXPECT_EQ(log, (Log{"8 sound BigShot"}));
}

TEST_F(RowdyTest, ALetterThatEndsTheRoundCanDropTheOthersOfItsShot) {
    // B is picked after A inside one shot and lands first; its landing ends
    // the round, which drops what is still pending.
    rowdy.OnShootingFire = [this](TRowdy& r, char c) {
        Note(std::string("fire ") + c);
        // A is still waiting at this point and would land on this same frame, right after B, if it
        // were not dropped.
        r.DropPendingLetters();
        // Win is called in the middle of the shot and does not cut it off: the sound still follows
        // on frame 8, and the winning pose comes after. Kind 0 has no sound, so nothing else is
        // logged.
        r.Win(0);
    };
    rowdy.ShootLetter(1, 'A');
    Frames(2);
    rowdy.ShootLetter(1, 'B');
    Frames(40);
    EXPECT_EQ(log, (Log{"7 fire B", "8 sound BigShot"}));
    EXPECT_EQ(rowdy.State(), TRowdy::rsWinning);
}

TEST_F(RowdyTest, LoseDuringAShotLetsTheLetterLandFirst) {
    rowdy.ShootLetter(1, 'A');
    Frames(3);
    rowdy.Lose();
    EXPECT_EQ(rowdy.State(), TRowdy::rsShooting);
    // Three of the shot's 15 frames were drawn before Lose, which leaves 12; the losing pose waits
    // for them.
    EXPECT_EQ(FramesWhile(TRowdy::rsShooting), 12);
    EXPECT_EQ(log, (Log{"7 fire A", "8 sound BigShot"}));
    EXPECT_EQ(rowdy.State(), TRowdy::rsLosing);
    Frames(40);
    EXPECT_EQ(rowdy.State(), TRowdy::rsLosing);  // holds its last frame
    EXPECT_EQ(rowdy.LastPattern(), 2);
    // The losing pose does not end by itself. EndPose starts its closing part, 8 frames long, and
    // that leads back to breathing.
    rowdy.EndPose();
    EXPECT_EQ(FramesWhile(TRowdy::rsLosingEnd), 8);
    EXPECT_EQ(rowdy.State(), TRowdy::rsBreathing);
}

// ---- poses ---------------------------------------------------------------

struct PoseCase {
    const char* name;
    std::function<void(TRowdy&)> start;
    TRowdy::TRowdyState state;  // the pose started
    // Counted from the moment the start function returns, so a frame drawn inside it is not
    // included.
    int frames;                 // frames it lasts
    TRowdy::TRowdyState after;  // what follows
    Log events;
};

// The idle case draws one frame in its start function, so 303 of the 304 breathing frames remain.
// The barrel case sounds twice, on frames 5 and 10, but reports the barrel only with the second
// shot. In the execution, single shots come every five frames from 24 to 39, the final one on 44,
// and the finish is reported on the script's last frame, 67.
TEST_F(RowdyTest, PosesLastTheirFramesAndEndAsTheyShould) {
    const PoseCase cases[] = {
        {"shocked", [](TRowdy& r) { r.Shock(); }, TRowdy::rsShocked, 34, TRowdy::rsBreathing, {}},
        {"winning end", [](TRowdy& r) { r.Win(0); r.EndPose(); }, TRowdy::rsWinningEnd, 8,
         TRowdy::rsBreathing, {}},
        {"idle", [](TRowdy& r) { r.Reset(); r.Draw(); }, TRowdy::rsBreathing, 303, TRowdy::rsIdle,
         {}},
        {"throwing", [](TRowdy& r) { r.ReadyDynamite(); r.ThrowDynamite(); },
         TRowdy::rsThrowing, 12, TRowdy::rsBreathing, {"4 release"}},
        {"barrel", [](TRowdy& r) { r.Win(2); r.ShootBarrel(); }, TRowdy::rsShootingBarrel, 23,
         TRowdy::rsWinning, {"5 sound BigShot", "10 sound BigShot", "10 barrel"}},
        {"execution kind 1", [](TRowdy& r) { r.Execute(1); }, TRowdy::rsExecuting, 67,
         TRowdy::rsBreathing,
         {"24 sound BigShot", "24 execution", "29 sound BigShot", "29 execution",
          "34 sound BigShot", "34 execution", "39 sound BigShot", "39 execution",
          "44 sound BigShot", "44 final", "67 finished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rowdy.Reset();
        c.start(rowdy);
        // Cleared after the start function, so whatever was logged while getting into the pose
        // does not count and the frames begin at 1.
        log.clear();
        frame = 0;
        EXPECT_EQ(rowdy.State(), c.state);
        EXPECT_EQ(FramesWhile(c.state), c.frames);
        EXPECT_EQ(rowdy.State(), c.after);
        EXPECT_EQ(log, c.events);
    }
}

// One shot reports its target many times: the gun on frames 2 to 17, which is 16 calls, and the
// shotgun on 7 to 23, which is 17. A handler of OnShootingBottle has to cope with the repeats.
// These shots ask for no sound of their own.
TEST_F(RowdyTest, GunAndShotgunShotsHitOnEveryFrameFromTheirLandingStep) {
    struct Case {
        bool shotgun;
        int frames, firstHit;
    };
    for (const Case c : {Case{false, 17, 2}, Case{true, 23, 7}}) {
        SCOPED_TRACE(c.shotgun ? "shotgun" : "gun");
        rowdy.Reset();
        log.clear();
        frame = 0;
        if (c.shotgun) {
            rowdy.ReadyShotgun();
            EXPECT_TRUE(rowdy.ItemReady());
            rowdy.FireShotgun({300, 80});
        } else {
            rowdy.ReadyGun();
            EXPECT_TRUE(rowdy.ItemReady());
            rowdy.FireGun({300, 80});
        }
        // Firing uses the item up at once, before any frame of the shot is drawn.
        EXPECT_FALSE(rowdy.ItemReady());
        Frames(40);
        Log expected;
        for (int f = c.firstHit; f <= c.frames; ++f) expected.push_back(std::to_string(f) + " bottle 300,80");
        EXPECT_EQ(log, expected);
        EXPECT_EQ(rowdy.State(), TRowdy::rsBreathing);
    }
}

// Kind 2 has the fixed sound RowdyWin3, kind 0 is silent, and kind 1 takes one of two sounds, so
// the test accepts either.
TEST_F(RowdyTest, TheWinningPosePlaysItsSoundOnItsThirdFrameAndHolds) {
    rowdy.Win(2);
    Frames(30);
    EXPECT_EQ(log, (Log{"3 sound RowdyWin3"}));
    EXPECT_EQ(rowdy.State(), TRowdy::rsWinning);
    EXPECT_EQ(rowdy.LastPattern(), 4);

    log.clear();
    frame = 0;
    rowdy.Win(0);
    // Ten frames go well past the third, where a sound would have been played.
    Frames(10);
    EXPECT_TRUE(log.empty());
    rowdy.Win(1);
    EXPECT_TRUE(rowdy.WinSound() == "RowdyWin1" || rowdy.WinSound() == "RowdyWin2");
    rowdy.Win(7);  // another kind keeps the sound
    EXPECT_TRUE(rowdy.WinSound() == "RowdyWin1" || rowdy.WinSound() == "RowdyWin2");
}

TEST_F(RowdyTest, TheBarrelShotEndsInTheWinningPoseWithoutItsSound) {
    // Chooses a kind that has a sound, so that the silence checked below means something.
    rowdy.Win(2);
    rowdy.ShootBarrel();
    Frames(23);
    EXPECT_EQ(rowdy.State(), TRowdy::rsWinning);
    log.clear();
    Frames(1);
    // The winning pose is entered beyond its third step, the one that plays the sound; its first
    // frame here is already step 5.
    EXPECT_EQ(rowdy.Step(), 5);
    Frames(10);
    EXPECT_TRUE(log.empty());
}

// The first count is 304, not 303, because nothing has been drawn yet; the second breath being
// just as long shows that the step starts over after the idle animation.
TEST_F(RowdyTest, TheIdleAnimationComesBackAfterEachLongBreath) {
    EXPECT_EQ(FramesWhile(TRowdy::rsBreathing), 304);
    EXPECT_EQ(FramesWhile(TRowdy::rsIdle), 52);
    EXPECT_EQ(FramesWhile(TRowdy::rsBreathing), 304);
}

TEST_F(RowdyTest, TheIdleLoopRepeatsItsLastFourFramesAndRestartsWhenEnteredAgain) {
    rowdy.IdleLoop();
    std::vector<int> steps;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        steps.push_back(rowdy.Step());
    }
    // Steps 1 to 6 are played once as a lead-in; after step 10 the loop goes back to 7.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7, 8, 9, 10}));
    rowdy.IdleLoop();
    Frames(1);
    EXPECT_EQ(rowdy.Step(), 1);
}

TEST_F(RowdyTest, EndPoseOfAnyOtherPoseBreathesFromTheFirstStep) {
    Frames(20);
    // EndPose while breathing starts the breath again: step 20 becomes step 1 on the next frame.
    rowdy.EndPose();
    Frames(1);
    EXPECT_EQ(rowdy.State(), TRowdy::rsBreathing);
    EXPECT_EQ(rowdy.Step(), 1);
    rowdy.Win(0);
    Frames(3);
    // The breathing step survives the winning pose: it stood at 1 before Win, so the first frame
    // after Relax is step 2.
    rowdy.Relax();  // keeps the breathing step
    Frames(1);
    EXPECT_EQ(rowdy.Step(), 2);
}

TEST_F(RowdyTest, ExecutionScripts) {
    struct Case {
        int kind, length, singles, final;
    };
    for (const Case c : {Case{1, 67, 4, 44}, Case{2, 89, 8, 66}, Case{3, 110, 12, 88},
                         Case{4, 132, 16, 110}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The three scripts are read side by side with one character for each frame, so they must
        // be equally long, and that length is the length of the execution.
        EXPECT_EQ(std::string(TRowdy::ExecutionFrames(c.kind)).size(), std::size_t(c.length));
        EXPECT_EQ(std::string(TRowdy::ExecutionImages(c.kind)).size(), std::size_t(c.length));
        EXPECT_EQ(std::string(TRowdy::ExecutionMarks(c.kind)).size(), std::size_t(c.length));
        rowdy.Reset();
        log.clear();
        frame = 0;
        rowdy.Execute(c.kind);
        EXPECT_FALSE(rowdy.NotExecuting());
        int singles = 0, shots = 0;
        std::string finalAt, finished;
        // These replace the fixture's handlers, so the log holds nothing but sounds. They refer to
        // variables of this pass and must be set anew before the next pass draws a frame.
        rowdy.OnOneExecution = [&](TRowdy&) { ++singles; };
        rowdy.OnFinalExecution = [&](TRowdy&) { finalAt = std::to_string(frame); };
        rowdy.OnExecutingFinished = [&](TRowdy&) { finished = std::to_string(frame); };
        // The five extra frames would expose a script that starts over or reports its finish late.
        Frames(c.length + 5);
        for (const auto& e : log) shots += e.find("sound BigShot") != std::string::npos;
        EXPECT_EQ(singles, c.singles);
        EXPECT_EQ(finalAt, std::to_string(c.final));
        EXPECT_EQ(finished, std::to_string(c.length));
        // Each single execution has its shot, and the final one adds one more: for kind 1 that is
        // 4 + 1 = 5.
        EXPECT_EQ(shots, c.singles + 1);
        EXPECT_TRUE(rowdy.NotExecuting());
    }
    rowdy.Reset();
    rowdy.Shock();
    // Kinds outside 1 to 4 are ignored and leave the current pose alone, here the shock.
    rowdy.Execute(0);
    rowdy.Execute(5);
    EXPECT_EQ(rowdy.State(), TRowdy::rsShocked);
}

TEST_F(RowdyTest, ExecutionKindByStandingBottles) {
    // The pairs sit on both edges of each range: 6 to 9, 10 to 15, 16 to 20 and 21 to 32. Outside
    // them the kind is 0, which Execute ignores, so no execution is played.
    const std::pair<int, int> cases[] = {{0, 0},  {5, 0},  {6, 1},  {9, 1},  {10, 2}, {15, 2},
                                         {16, 3}, {20, 3}, {21, 4}, {32, 4}, {33, 0}};
    for (const auto& [standing, kind] : cases)
        EXPECT_EQ(TRowdy::ExecutionKind(standing), kind) << standing << " standing";
}

TEST_F(RowdyTest, NothingAdvancesWhileHidden) {
    rowdy.Visible = false;
    rowdy.ShootLetter(1, 'A');
    // The frame counter runs on to 50 while the hero stands still. The letter is kept, and once he
    // is visible it needs its full seven frames: 50 + 7 = 57.
    Frames(50);
    EXPECT_TRUE(log.empty());
    rowdy.Visible = true;
    Frames(7);
    EXPECT_EQ(log, (Log{"57 fire A"}));
}

// ---- drawing ----------------------------------------------------------

TEST_F(RowdyTest, PicturesAreDrawnAtTheirOffsets) {
    SDL_Init(SDL_INIT_VIDEO);
    BackSurface surface("");
    // The order of the sheets matters: the first number of each expected pair is the sheet's place
    // in this list, counted from 1, and the second is the frame. Breathing is 1, the left shot 2
    // and the middle shot 8.
    auto art = MakeCatalogue({{"RowdyBreathing", 5},   {"RowdyShootingLeft", 6},
                              {"RowdyThrowing", 4},    {"Dynamite", 4},
                              {"ShockedSign", 2},      {"RowdyIdle", 4},
                              {"RowdyExecuting", 4},   {"RowdyShootingMiddle", 6}});
    rowdy.DXDraw = &surface;
    rowdy.DXImageList = art.get();
    // Looks one pixel inside the picture's corner, which stays within the sheets' four-pixel
    // frames.
    auto at = [&](int dx, int dy) { return DrawnAt(surface, rowdy.Left + dx + 1, rowdy.Top + dy + 1); };

    Clear(surface);
    Frames(1);
    EXPECT_EQ(at(0, 0), (Drawn{1, 0}));

    Clear(surface);
    rowdy.ShootLetter(0, 'A');
    Frames(3);
    EXPECT_EQ(at(-11, 0), (Drawn{2, 1}));

    Clear(surface);
    rowdy.ReadyGun();
    Frames(1);
    // The raised gun borrows frame 4 of the middle shooting picture, with an offset of its own.
    EXPECT_EQ(at(1, -3), (Drawn{8, 4}));

    Clear(surface);
    rowdy.ReadyDynamite();
    Frames(2);
    EXPECT_EQ(at(-2, 0), (Drawn{3, 0}));
    EXPECT_EQ(at(82, 81), (Drawn{4, 1}));  // the fuse at its second step
    Clear(surface);
    rowdy.ThrowDynamite();
    Frames(2);  // thrower's digit 2: the stick at (88 - 10, 98 - 38)
    EXPECT_EQ(at(78, 60), (Drawn{4, 3}));
    EXPECT_EQ(at(-2, 0), (Drawn{3, 1}));

    Clear(surface);
    rowdy.Shock();
    Frames(6);
    EXPECT_EQ(at(55, -10), (Drawn{5, 1}));
    Frames(22);
    // Wipes the 28 frames drawn so far (6 + 22); otherwise the sign from an earlier frame would
    // still be found on the surface.
    Clear(surface);
    Frames(1);  // step 29: the sign is gone
    EXPECT_EQ(at(55, -10), Drawn{});
    EXPECT_EQ(at(0, 0), (Drawn{1, 4}));
}

}  // namespace
