// The life of the places in the real game: the guests and the rose lady
// answering the round, every place drawing its scenery for a long while,
// damaged move paths, the ambient sounds, and the round left untouched.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.hpp"
#include "SceneryTestKit.hpp"
#include "scenery/SceneryArea.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// Plays the real game frame by frame and checks how the scenery answers the round and that the
// round does not depend on it. The helpers build on each other: Step runs frames, StepUntil waits
// for a condition, Shoot types a letter and waits until it is dealt with, and WinRound shoots a
// whole phrase. A watcher is handed down through all of them and called after each frame, so short
// events inside a long wait can be counted. Tests that need changed data files or two games side
// by side make their own harness instead of using the fixture.
class LivingPlaces : public testing::Test {
   protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // game that did not reach the menu.
    void SetUp() override { ASSERT_TRUE(game.RunUntilScene(gsMenu)); }

    TGame& f() { return game.Form(); }
    TRound& round() { return game.Round(); }
    TSceneryArea& scenery() { return f().Area<TSceneryArea>(); }

    // Frames with a watcher called after each.
    void Step(int frames, const std::function<void()>& watch = {}) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            // The default watcher is empty, and calling an empty std::function throws, hence the
            // test before the call.
            if (watch) watch();
        }
    }
    // The condition is looked at before each frame, so one that already holds costs no frame. The
    // look after the loop lets a condition count that became true in the very last frame.
    bool StepUntil(const std::function<bool()>& done, const std::function<void()>& watch = {},
                   int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step(1, watch);
        }
        return done();
    }
    void Shoot(char letter, const std::function<void()>& watch = {}) {
        game.Type(std::string(1, letter));
        // The letter is pending until the shot has landed. The result of the wait is not used;
        // callers judge by the state of the round.
        StepUntil([&] { return round().Rowdy->PendingLetters().empty(); }, watch, 60);
        // One more frame always follows, so the watcher also sees the frame after the letter was
        // dealt with.
        Step(1, watch);
    }
    // The misses come first because the last letter of the phrase ends the round. A failed ASSERT
    // in here leaves only this helper, not the test that called it.
    void WinRound(int misses, const std::function<void()>& watch = {}) {
        ASSERT_TRUE(StepUntil([&] { return round().RoundState() == TRoundState::rsLive; }, watch));
        for (int i = 0; i < misses; ++i) Shoot(game.MissingLetter(i), watch);
        for (char c : game.PhraseLetters()) Shoot(c, watch);
        ASSERT_EQ(round().RoundState(), TRoundState::rsEnded);
    }
    // Gives guest numbers from 1 to 4 in rising order, one more than the index into Guests.
    // Callers rely on that order: with one left guest (1 or 2) and one right guest (3 or 4), the
    // left one is the first entry.
    std::vector<int> VisibleGuests() {
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i)
            if (scenery().Guests[std::size_t(i)].Visible) seen.push_back(i + 1);
        return seen;
    }
    // Everything of every place comes on at once and comes back soon.
    void MakeBusy() {
        TSceneryArea& s = scenery();
        for (TOutsideObject* o : {&s.UmbrellaLady, &s.WalkingIndian, &s.HorseRider, &s.Birds,
                                  &s.IndianCanoing, &s.Bats}) {
            o->Waits.SetInterval1(33);
            o->Waits.Interval2 = 33;
        }
        s.GameLeaves.Pauses.SetInterval1(33);
        s.GameLeaves.Pauses.Interval2 = 2000;
        s.Strawball.Waits.SetInterval1(33);
        s.Strawball.Waits.Interval2 = 5000;
    }

    // The framework builds a new fixture for each test, so each one starts with a fresh game.
    GameHarness game;
};

// Fills only the upper row; a test that wants a second row sets PhraseLow on the result.
RoundSetup OnePhrase(const std::string& up,
                     TBackgroundKind place = TBackgroundKind::bgOrdinaryBar) {
    RoundSetup s;
    s.PhraseUp = up;
    s.Place = place;
    return s;
}

}  // namespace

// ---- the guests and the rose lady -------------------------------------------

TEST_F(LivingPlaces, APerfectRoundBringsTheRoseLadyExactlyOnce) {
    int walks = 0;
    bool wasAway = true;
    // Counts the change from away to not away rather than the frames she is seen, so a walk of
    // many frames adds one. This needs a call after each frame, or a short absence could be
    // missed.
    const auto watch = [&] {
        const bool away = scenery().RoseLady.LadyMode() == TRoseLady::lmAway;
        if (wasAway && !away) ++walks;
        wasAway = away;
    };
    game.StartRound(OnePhrase("GOLD RUSH"), false);
    WinRound(0, watch);
    EXPECT_EQ(round().PerfectCount, 1);
    // Her walk and her rose outlast the closing comment and the next intro.
    ASSERT_TRUE(StepUntil([&] { return round().RoundsStarted == 2; }, watch));
    Step(300, watch);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("LadyGood"), 1);
    EXPECT_FALSE(scenery().RoseLady.Busy());
    // A round won after a miss brings nobody.
    WinRound(1, watch);
    Step(200, watch);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("LadyGood"), 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

// In a saloon one left and one right guest watch; each won round makes both
// cheer exactly once (more than half the bullets left: for sure), also when a
// spread shot reports the completed phrase five times; a lost round does not.
TEST_F(LivingPlaces, GuestsCheerOncePerWonRound) {
    game.StartRound(OnePhrase("GOLD"), false);
    // Taken once in the first round and used for all three, so the test also expects the same
    // guests to stay on.
    const std::vector<int> watching = VisibleGuests();
    ASSERT_EQ(watching.size(), 2u);
    EXPECT_LE(watching[0], 2);
    EXPECT_GE(watching[1], 3);
    int cheers[4] = {};
    const auto watch = [&] {
        for (int i = 0; i < 4; ++i) {
            const TGuest& g = scenery().Guests[std::size_t(i)];
            // A cheer is counted at its position 1 only. Counting the mode alone would add one for
            // each frame of the cheer.
            if (g.Mode() == TGuest::gmCheeringOnce && g.CheerPos() == 1) ++cheers[i];
        }
    };
    WinRound(0, watch);
    ASSERT_TRUE(StepUntil([&] { return round().RoundState() == TRoundState::rsLive; }, watch));
    // The second round is won by a spread shot: the O's pellets all report it.
    for (char c : std::string("GLD")) round().LetterShotLands(c, TActiveTurn::atRight);
    // G, L and D have landed already, so the O in cell 8 is the last letter missing and its hit
    // completes the phrase.
    const SDL_Point o = round().Bottles->CellCorner(1, 8);
    // Set before the handler is called, because the kind of the picked item is what makes this a
    // spread shot.
    round().PickedItemKind = TItemIconKind::ikShotGun;
    round().Rowdy->OnShootingBottle(*round().Rowdy, SDL_Point{o.x + 10, o.y + 10});
    // One round from WinRound and one from the spread shot: several reports of the same completed
    // phrase must end the round once.
    ASSERT_EQ(round().RoundsEnded, 2);
    // Leaves time for a cheer to run and for a surplus one to show up in the counts.
    Step(150, watch);
    // The third round is lost.
    ASSERT_TRUE(StepUntil([&] { return round().RoundState() == TRoundState::rsLive; }, watch));
    // The loop ends as soon as the round is no longer live; 12 is only the limit that keeps it
    // finite.
    for (int miss = 0; round().RoundState() == TRoundState::rsLive && miss < 12; ++miss)
        Shoot(game.MissingLetter(miss), watch);
    Step(100, watch);
    for (int i = 0; i < 4; ++i) {
        // The list holds numbers from 1, the counters are indexed from 0. Two won rounds give 2
        // for a watching guest, and the lost round adds nothing.
        const bool visible = std::count(watching.begin(), watching.end(), i + 1) > 0;
        EXPECT_EQ(cheers[i], visible ? 2 : 0) << "Guest0" << i + 1;
    }
}

TEST_F(LivingPlaces, GuestsGaspAtABlast) {
    RoundSetup setup = OnePhrase("THE GOLDEN", TBackgroundKind::bgFancyBar);
    setup.PhraseLow = "NUGGET SALOON";
    game.StartRound(setup);
    round().DynamiteExploded(SDL_Point{600, 300});  // clear of the shelf
    ASSERT_EQ(round().RoundState(), TRoundState::rsLive);
    // No frame has run since the blast, so the guests must gasp within the call itself and not at
    // the next step.
    for (int i : VisibleGuests())
        EXPECT_EQ(scenery().Guests[std::size_t(i - 1)].Mode(), TGuest::gmGasping);
    game.Step(2);
    for (int i : VisibleGuests()) EXPECT_EQ(scenery().Guests[std::size_t(i - 1)].LastFrame(), 1);
}

// Nobody outdoors in the lost town and the mine; a left and a right guest in
// the saloons; one or two in the village and the Indian camp; nobody at the
// duels, the matches and the Last Bullet.
TEST_F(LivingPlaces, GuestsAreChosenWheneverTheModeSetsItsPlace) {
    int counts[3] = {};
    // The choice is random, so each place is set 40 times to see its different outcomes.
    for (int n = 0; n < 40; ++n) {
        for (int k = 0; k < kBackgroundKindCount; ++k) {
            const auto place = TBackgroundKind(k);
            round().SetPlace(place);
            const std::vector<int> seen = VisibleGuests();
            switch (place) {
                case TBackgroundKind::bgLostTown:
                case TBackgroundKind::bgMine: EXPECT_TRUE(seen.empty()) << k; break;
                case TBackgroundKind::bgOrdinaryBar:
                case TBackgroundKind::bgFancyBar:
                    ASSERT_EQ(seen.size(), 2u) << k;
                    EXPECT_LE(seen[0], 2);
                    EXPECT_GE(seen[1], 3);
                    break;
                default:
                    ASSERT_GE(seen.size(), 1u);
                    // Fatal, as the size is used as an index into counts, which ends at 2.
                    ASSERT_LE(seen.size(), 2u);
                    ++counts[seen.size()];
                    if (seen.size() == 2) {
                        EXPECT_TRUE(seen[0] <= 2 && seen[1] >= 3);
                    }
            }
        }
    }
    // The village and the Indian camp together give 40 * 2 = 80 choices. More than 10 of each size
    // shows that one guest and two guests both really occur.
    EXPECT_GT(counts[1], 10);
    EXPECT_GT(counts[2], 10);
    RoundSetup duel = OnePhrase("GOLD");
    duel.Mode = gmCareer;
    duel.SubMode = TSubMode::smChallenger;
    game.StartRound(duel, false);
    EXPECT_TRUE(VisibleGuests().empty());
    // Nobody watches a match between two players or the Last Bullet either.
    for (const std::uint8_t mode : {gmVersusHuman, gmVersusComputer, gmLastBullet}) {
        RoundSetup other = OnePhrase("GOLD");
        other.Mode = mode;
        game.StartRound(other, false);
        EXPECT_TRUE(VisibleGuests().empty()) << int(mode);
    }
}

// ---- damaged move paths ------------------------------------------------------

TEST(LivingPlacesPaths, DamagedOrMissingPathsGiveNoLeavesNoStrawBallAndNoCrash) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& game) {
        const fs::path data = game / "DATA";
        // All five leaf paths of the game are gone, yet a single message is expected for the set.
        for (int n = 1; n <= 5; ++n) fs::remove(data / ("FallLeaf" + std::to_string(n) + ".mrc"));
        // The file has to go first, as mkfifo fails on an existing name. Opening a pipe for
        // reading normally blocks until somebody writes, so a plain open would hang the start of
        // the game.
        fs::remove(data / "MenuLeaf1.mrc");
        ::mkfifo((data / "MenuLeaf1.mrc").c_str(), 0600);
        fs::remove(data / "MenuLeaf2.mrc");
        // A folder under the file's name: the path exists but holds no bytes to read as a file.
        fs::create_directories(data / "MenuLeaf2.mrc");
        for (int n = 3; n <= 5; ++n)
            scenerytest::WriteFile(data / ("MenuLeaf" + std::to_string(n) + ".mrc"), "short");
        fs::remove(data / "StrawBall1.mrc");
        // 300 points of two 32-bit numbers take 300 * 8 = 2400 bytes, so this file is a single
        // byte short.
        scenerytest::WriteFile(data / "StrawBall1.mrc", std::string(2399, 'x'));
    };
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(gsMenu));
    TSceneryArea& scenery = game.Form().Area<TSceneryArea>();
    // Told once for each of the three, then nothing more.
    ASSERT_EQ(game.Messages().Errors.size(), 3u);
    EXPECT_NE(game.Messages().Errors[0].find("FallLeaf1.mrc"), std::string::npos);
    EXPECT_NE(game.Messages().Errors[1].find("MenuLeaf1.mrc"), std::string::npos);
    EXPECT_NE(game.Messages().Errors[2].find("StrawBall1.mrc"), std::string::npos);

    // A gust is asked for, and no leaf may be active after any of the frames. The ASSERT leaves
    // only the lambda.
    auto leavesStayAway = [&game](TFallingLeaves& leaves, int frames) {
        leaves.StartGust();
        for (int i = 0; i < frames; ++i) {
            game.Step();
            ASSERT_EQ(leaves.ActiveCount(), 0) << i;
        }
    };
    leavesStayAway(scenery.MenuLeaves, 60);
    RoundSetup village;
    village.Place = TBackgroundKind::bgVillage;
    game.StartRound(village);
    leavesStayAway(scenery.GameLeaves, 60);
    RoundSetup lostTown;
    lostTown.Place = TBackgroundKind::bgLostTown;
    game.StartRound(lostTown);
    scenery.Strawball.StartRun();
    // The run may end at once or after some frames, but it has to be over within 400.
    for (int i = 0; i < 400 && scenery.Strawball.Active(); ++i) game.Step();
    EXPECT_FALSE(scenery.Strawball.Active());
    EXPECT_LE(scenery.Strawball.Step(), 1);
    // Still three: the gusts and the run after loading must not report the damaged files again.
    EXPECT_EQ(game.Messages().Errors.size(), 3u);
}

TEST(LivingPlacesPaths, WildCoordinatesAreDrawnWithoutAFault) {
    HarnessOptions options;
    options.Prepare = [](const fs::path& game) {
        std::vector<std::pair<std::int32_t, std::int32_t>> wild;
        // Puts the points near the ends of the 32-bit range, where adding an offset could
        // overflow. i = 0 gives x -1073741824 with y INT32_MAX, and i = 1 gives x 2147483646 with
        // y 200.
        for (int i = 0; i < 300; ++i)
            wild.emplace_back(i % 2 ? INT32_MAX - i : INT32_MIN / 2 + i, i % 3 ? 200 : INT32_MAX);
        for (int n = 1; n <= 5; ++n)
            scenerytest::WriteFile(game / "DATA" / ("FallLeaf" + std::to_string(n) + ".mrc"),
                                   scenerytest::PathBytes(wild));
    };
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(gsMenu));
    RoundSetup village;
    village.Place = TBackgroundKind::bgVillage;
    game.StartRound(village);
    game.Form().Area<TSceneryArea>().GameLeaves.StartGust();
    // More frames than the 300 points of a path.
    game.Step(400);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

// ---- every place, for a long while ---------------------------------------------

TEST_F(LivingPlaces, EveryPlaceDrawsItsLayersForAThousandFrames) {
    MakeBusy();
    TSceneryArea& s = scenery();
    for (int k = 0; k < kBackgroundKindCount; ++k) {
        const auto place = TBackgroundKind(k);
        RoundSetup setup = OnePhrase("GOLD RUSH", place);
        // A very long fuse, so the round is still live after 1000 frames; the check after the loop
        // depends on it.
        setup.FuseTime = 3600000;
        game.StartRound(setup);
        // Called after the round has started, so the sounds counted below belong to this place and
        // not to the one before.
        game.Sounds().Forget();
        // What each object shows of itself; it changes only while it lives.
        const auto looks = [&s] {
            std::vector<int> v;
            for (TOutsideObject* o : {&s.UmbrellaLady, &s.WalkingIndian, &s.HorseRider, &s.Bats,
                                      &s.Birds, &s.IndianCanoing})
                v.push_back(o->X());
            int leaves = 0, drops = 0;
            // One number stands for all leaves. Should the steps cancel out in one frame, another
            // of the 1000 frames still shows the change.
            for (const auto& leaf : s.GameLeaves.Leaves()) leaves += leaf.Step;
            for (const auto& drop : s.Rain.Drops()) drops += int(drop.Y);
            v.push_back(leaves);
            v.push_back(drops);
            v.push_back(s.Strawball.Step());
            return v;
        };
        std::vector<int> before = looks();
        std::vector<bool> seen(before.size());
        for (int frame = 0; frame < 1000; ++frame) {
            // The one-off events are spread out: the lady at frames 0, 250, 500 and 750, cheer and
            // quake at 100, 300 and so on, the gasp 50 frames after each cheer.
            if (frame % 250 == 0) s.RoseLady.Start();
            if (frame % 200 == 100) {
                s.GuestsCheer(6, 6);
                round().BackgroundQuake->Start();
            }
            if (frame % 200 == 150)
                for (TGuest& g : s.Guests) g.Gasp();
            game.Step();
            const std::vector<int> now = looks();
            // Each frame is compared with the one before it, and a change once seen stays noted.
            // Comparing only the first and last frame would miss an object that came back to its
            // starting value.
            for (std::size_t i = 0; i < now.size(); ++i) seen[i] = seen[i] || now[i] != before[i];
            before = now;
        }
        ASSERT_TRUE(game.Messages().Errors.empty()) << k << ": " << game.Messages().Errors.front();
        EXPECT_EQ(round().RoundState(), TRoundState::rsLive) << k;
        EXPECT_GT(game.Sounds().CountPlayed("LadyGood"), 0) << k;
        using K = TBackgroundKind;
        // One entry for each value of looks, in the same order. For the fancy bar all are false,
        // so there nothing in the list may move at all.
        const std::vector<bool> want = {place == K::bgOrdinaryBar,
                                        place == K::bgOrdinaryBar,
                                        place == K::bgVillage,
                                        place == K::bgLostTown,
                                        place == K::bgIndianPlace,
                                        place == K::bgIndianPlace,
                                        place == K::bgVillage || place == K::bgIndianPlace,
                                        place == K::bgMine,
                                        place == K::bgLostTown};
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(seen[i], want[i]) << "place " << k << " object " << i;
        // Checks both directions: the river is heard in the Indian camp and must stay silent
        // elsewhere.
        EXPECT_EQ(game.Sounds().CountPlayed("River") > 0, place == K::bgIndianPlace) << k;
    }
}

// ---- the sounds of the place ---------------------------------------------------

TEST_F(LivingPlaces, TheSoundsOfThePlaceStopWhenTheRoundIsLeft) {
    MakeBusy();
    game.StartRound(OnePhrase("GOLD RUSH", TBackgroundKind::bgIndianPlace));
    ASSERT_TRUE(StepUntil([&] { return game.Sounds().CountPlayed("River") > 0; }));
    // The first ambient sound comes ten seconds into the round.
    ASSERT_TRUE(StepUntil([&] { return !round().PassiveSFX->LastSound().empty(); }, {}, 400));
    // Cleared only after both sounds have come, so that the list looked at below stems from the
    // pause.
    game.Sounds().Forget();
    game.Type(" ");  // the pause
    const auto& stopped = game.Sounds().Stopped;
    // Thunder has not been waited for, but a stop is expected for it as well, whether it was
    // playing or not.
    for (const std::string& sound :
         {std::string("River"), std::string("Thunder"), round().PassiveSFX->LastSound()})
        EXPECT_NE(std::find(stopped.begin(), stopped.end(), sound), stopped.end()) << sound;
}

TEST_F(LivingPlaces, LightningThundersAndFlashesTheMine) {
    game.StartRound(OnePhrase("GOLD RUSH", TBackgroundKind::bgMine));
    game.Sounds().Forget();
    // The first flash comes 22, 37 or 58 seconds into the mine.
    ASSERT_TRUE(StepUntil([&] { return game.Sounds().CountPlayed("Thunder") > 0; }, {}, 1800));
    // The flash is started in the same frame as the thunder but shows only after one more step, so
    // the two checks need the step between them.
    EXPECT_TRUE(round().MineFlash.Started());
    game.Step();
    EXPECT_TRUE(round().MineFlash.Shown());
}

// ---- the round is left as it was -------------------------------------------------

// The scenery has random numbers of its own: the same game with the scenery
// busy or idle picks the same phrases and ends its rounds at the same frames.
TEST(LivingPlacesRound, TheSceneryNeverChangesARound) {
    struct Result {
        std::vector<std::string> phrases;
        std::vector<int> endFrames;
    };
    // Each run has a game of its own, so the two differ only in what the scenery is made to do.
    auto play = [](bool busy) {
        GameHarness game;
        game.RunUntilScene(gsMenu);
        TSceneryArea& s = game.Form().Area<TSceneryArea>();
        if (busy) {
            for (TOutsideObject* o : {&s.UmbrellaLady, &s.WalkingIndian}) {
                o->Waits.SetInterval1(33);
                o->Waits.Interval2 = 33;
            }
        }
        RoundSetup setup;  // a built-in topic: the phrases are drawn
        game.StartRound(setup);
        Result r;
        int frame = 0;
        for (int n = 0; n < 3; ++n) {
            // The frame count runs on through all three rounds, so 5000 limits the whole run and
            // not a single wait.
            while (game.Round().RoundState() != TRoundState::rsLive && frame < 5000) {
                game.Step();
                ++frame;
            }
            r.phrases.push_back(game.Round().Bottles->AssignedWordUp());
            if (busy) s.RoseLady.Start();
            for (char c : game.PhraseLetters()) {
                game.Type(std::string(1, c));
                // A fixed 40 frames for each letter, whatever happens meanwhile: five letters add
                // 200. Both runs therefore type at the same frames unless a phrase or a wait for
                // the live round differs.
                for (int i = 0; i < 40; ++i, ++frame) game.Step();
            }
            r.endFrames.push_back(frame);
        }
        return r;
    };
    const Result idle = play(false), busy = play(true);
    EXPECT_EQ(idle.phrases, busy.phrases);
    // The end frames contain all the waiting before each round, so a delay of one frame in the
    // busy game would show here.
    EXPECT_EQ(idle.endFrames, busy.endFrames);
}

// ---- the menus -------------------------------------------------------------------

TEST_F(LivingPlaces, LeavesFallOverBothMenusAndWaitWhileTheyAreNotShown) {
    TFallingLeaves& leaves = scenery().MenuLeaves;
    leaves.StartGust();
    game.Step(12);
    EXPECT_GT(leaves.ActiveCount(), 0);
    f().GameScene.SetValue(gsSecondMenu);
    game.Step(40);
    const int falling = leaves.ActiveCount();
    EXPECT_GE(falling, 5);
    // Remembered before the round starts. An unchanged step and count afterwards mean that the
    // leaves were paused, neither moved on nor cleared.
    const int step = leaves.Leaves()[0].Step;
    game.StartRound(OnePhrase("GOLD"));
    EXPECT_EQ(leaves.Leaves()[0].Step, step);
    EXPECT_EQ(leaves.ActiveCount(), falling);
}

// ---- pictures -----------------------------------------------------------------------

namespace {
// Cuts a part out of the back surface and saves it at three times its size. Only the right and
// lower edges are clipped here, so the caller must pass x and y of at least 0. The enlarged copy
// is freed here; the back surface is only borrowed.
void SaveCrop(GameHarness& game, SDL_Rect r, const fs::path& png) {
    SDL_Surface* back = game.BackSurface();
    r.w = std::min(r.w, back->w - r.x);
    r.h = std::min(r.h, back->h - r.y);
    SDL_Surface* big =
        SDL_CreateRGBSurfaceWithFormat(0, r.w * 3, r.h * 3, 32, back->format->format);
    // Computed after the clipping, so the picture keeps its proportions at the edge of the screen.
    SDL_Rect to{0, 0, r.w * 3, r.h * 3};
    SDL_BlitScaled(back, &r, big, &to);
    IMG_SavePNG(big, png.c_str());
    SDL_FreeSurface(big);
}
}  // namespace

// Saves every place with its life, and the menu with its leaves, when
// SAGERUN_SCENERY_CAPTURES names a folder.
TEST_F(LivingPlaces, CapturesForTheEye) {
    const char* folder = std::getenv("SAGERUN_SCENERY_CAPTURES");
    if (!folder) GTEST_SKIP() << "set SAGERUN_SCENERY_CAPTURES to a folder to save the pictures";
    const fs::path out = folder;
    fs::create_directories(out);
    TSceneryArea& s = scenery();
    s.MenuLeaves.StartGust();
    game.Step(70);
    game.SaveFrame(out / "menu.png");
    f().GameScene.SetValue(gsSecondMenu);
    s.MenuLeaves.StartGust();
    game.Step(30);
    game.SaveFrame(out / "menu2.png");

    // How many frames after its appearance each place is caught.
    struct Shot {
        TBackgroundKind place;
        const char* name;
        std::vector<TOutsideObject*> comers;
        int frames;
    };
    const Shot shots[] = {
        {TBackgroundKind::bgOrdinaryBar, "ordinarybar", {&s.UmbrellaLady, &s.WalkingIndian}, 30},
        {TBackgroundKind::bgVillage, "village", {&s.HorseRider}, 45},
        {TBackgroundKind::bgIndianPlace, "indianplace", {&s.Birds, &s.IndianCanoing}, 60},
        {TBackgroundKind::bgFancyBar, "fancybar", {}, 60},
        {TBackgroundKind::bgLostTown, "losttown", {&s.Bats}, 70},
        {TBackgroundKind::bgMine, "mine", {}, 60},
    };
    for (const Shot& shot : shots) {
        RoundSetup setup = OnePhrase("THE GOLDEN", shot.place);
        setup.PhraseLow = "NUGGET SALOON";
        game.StartRound(setup);
        for (TOutsideObject* o : shot.comers) {
            // A short first wait brings the passer-by on soon, and the huge second one keeps it
            // from coming again during the shot.
            o->Waits.SetInterval1(33);
            o->Waits.Interval2 = 1000000;
        }
        // Leaves, straw ball and lady are started at each place, without asking whether they
        // belong there.
        s.GameLeaves.StartGust();
        s.Strawball.StartRun();
        s.RoseLady.Start();
        game.Step(shot.frames);
        // Four frames before the picture, so the guests are caught in the middle of their cheer.
        s.GuestsCheer(6, 6);
        game.Step(4);
        game.SaveFrame(out / (std::string(shot.name) + ".png"));
        // Parks the passers-by again before the next shot.
        for (TOutsideObject* o : shot.comers) o->Waits.SetInterval1(1000000);
    }

    // Each passer-by at its first and its last drawn step, three times as
    // large: it should be hidden (or at the edge of its cover) at both.
    struct Ends {
        TBackgroundKind place;
        TOutsideObject* who;
        int width, height;
    };
    const Ends ends[] = {
        {TBackgroundKind::bgOrdinaryBar, &s.UmbrellaLady, 26, 90},
        {TBackgroundKind::bgOrdinaryBar, &s.WalkingIndian, 56, 82},
        {TBackgroundKind::bgVillage, &s.HorseRider, 72, 82},
        {TBackgroundKind::bgIndianPlace, &s.Birds, 64, 50},
        {TBackgroundKind::bgIndianPlace, &s.IndianCanoing, 28, 54},
        {TBackgroundKind::bgLostTown, &s.Bats, 72, 34},
    };
    for (const Ends& e : ends) {
        game.StartRound(OnePhrase("GOLD RUSH", e.place));
        // The long wait goes in before the crossing is played to its end, so no new one begins in
        // between.
        e.who->Waits.SetInterval1(1000000);
        while (e.who->Active()) game.Step();  // still crossing from the shots above
        e.who->Waits.SetInterval1(33);
        e.who->Waits.Interval2 = 1000000;
        // Counts the steps that still end short of the end position. From 100 to 0 with a step of
        // 10 that is 99 / 10 = 9, the last one at 10; without the - 1 it would be 10, with the end
        // itself included.
        const int steps = (e.who->HorzStartPos - e.who->HorzEndPos - 1) / e.who->MoveStep;
        for (int n = 1; n <= steps; ++n) {
            game.Step();
            if (n != 1 && n != steps) continue;
            // Leaves 40 pixels at each side and 20 above and below, to show the cover around the
            // figure. The lady with the umbrella, 26 by 90, gets a cut of 106 by 130. The lower
            // bound of 0 is what SaveCrop needs.
            const SDL_Rect around{std::max(0, e.who->X() - 40), std::max(0, e.who->Y() - 20),
                                  e.width + 80, e.height + 40};
            SaveCrop(game, around,
                     out / (e.who->ImageName + (n == 1 ? "-first" : "-last") + ".png"));
        }
        // Parked once more, so this passer-by does not walk through the pictures of the next one
        // at the same place.
        e.who->Waits.SetInterval1(1000000);
    }
}
