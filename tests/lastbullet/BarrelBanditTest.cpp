// The barrel bandit on test sheets: the timing of his three events, his
// reactions to won rounds, where the sparks of his fuse are drawn, and that
// a bomb in the air never outlives a reset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../round_effects/EffectsTestKit.hpp"
#include "modes/showdown/BarrelBanditClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;
using State = TBarrelBandit::TBanditState;

namespace {

// Sheet ids follow the order: 1 breathing ... 9 scared, 10 sparks, 11 bomb.
enum Sheets { kBreathing = 1, kIgniting, kStamping, kShocked, kAngry, kThrowing, kLaughing,
              // Keep this order in step with the MakeCatalogue list in SetUp. Counting from 1
              // leaves 0 for a spot where nothing was drawn.
              kBurnt, kScared, kSparks, kBomb };

// Drives a bandit by hand: his time moves only with Draw, and each event is logged with the number
// of the frame it fell in, such as "stamp 9".
class BanditTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"BarrelBreathing", 4}, {"BarrelIgniting", 6},
                                {"BarrelStamping", 3}, {"BarrelShocked", 2},
                                {"BarrelAngry", 3},    {"BarrelThrowing", 6},
                                {"BarrelLaughing", 4}, {"BarrelBurnt", 2},
                                {"BarrelScared", 3},   {"Sparks", 5},
                                {"BarrelBomb", 1}});
        bandit.DXDraw = &surface;
        bandit.DXImageList = images.get();
        bandit.SFXPlayer = &sfx;
        bandit.OnStamping = [this](TBarrelBandit&) { events.push_back("stamp " + Now()); };
        bandit.OnAboutToThrow = [this](TBarrelBandit&) { events.push_back("throw " + Now()); };
        bandit.OnBombArrives = [this](TBarrelBandit&) { events.push_back("bomb " + Now()); };
    }
    std::string Now() const { return std::to_string(frame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before drawing, so an event raised in the first Draw is logged as frame 1.
            // Clearing the surface leaves only the latest frame for DrawnAt to find.
            ++frame;
            Clear(surface);
            bandit.Draw();
        }
    }
    // Lights the fuse and returns to breathing.
    void LightFuse() {
        // Takes 66 frames, which also count in frame; a test that wants numbers from its own start
        // sets frame back to 0 afterwards.
        bandit.Ignite();
        Frames(66);
        ASSERT_TRUE(bandit.FuseLit());
        ASSERT_EQ(bandit.State(), State::bsBreathing);
    }

    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    // The fixed seed makes each run draw the same random values. It stands before the bandit
    // because he is constructed with it.
    RandomSource random{7};
    TBarrelBandit bandit{random};
    std::vector<std::string> events;
    int frame = 0;
};

}  // namespace

TEST_F(BanditTest, IgnitingLightsTheFuseInItsTwentySecondFrame) {
    bandit.Ignite();
    Frames(21);
    EXPECT_FALSE(bandit.FuseLit());
    // The bandit stands at 20, 128 and each pose has its own offset from there; igniting is drawn
    // 9 to the left and 3 down.
    EXPECT_EQ(DrawnAt(surface, 20 - 9, 128 + 3).sheet, kIgniting);
    Frames(1);
    EXPECT_TRUE(bandit.FuseLit());
    EXPECT_EQ(DrawnAt(surface, 20 + 104, 128 + 63).sheet, kSparks);
    // 21 + 1 + 44 makes 66 frames. The state has already moved on to breathing while the picture
    // still shows igniting, so a new pose is seen one frame after its state.
    Frames(44);
    EXPECT_EQ(bandit.State(), State::bsBreathing);
    EXPECT_EQ(DrawnAt(surface, 20 - 9, 128 + 3).sheet, kIgniting);  // its 66th frame
    Frames(1);
    EXPECT_EQ(DrawnAt(surface, 20, 128).sheet, kBreathing);
    EXPECT_EQ(DrawnAt(surface, 20 + 105, 128 + 51).sheet, kSparks);
}

TEST_F(BanditTest, TheStampLandsOnceInItsNinthFrame) {
    bandit.Stamp();
    Frames(30);
    // Thirty frames are well past the ninth, so a second stamp would show up in the list.
    EXPECT_EQ(events, std::vector<std::string>{"stamp 9"});
    EXPECT_EQ(bandit.State(), State::bsBreathing);
}

TEST_F(BanditTest, TheBombArrivesSixtyOneFramesAfterTheThrowWhileHeLaughs) {
    LightFuse();
    // Drops the 66 frames of lighting the fuse, so the numbers below count from the throw.
    frame = 0;
    bandit.ThrowBomb();
    int released = 0, laughing = 0;
    std::vector<SDL_Point> path;
    while (frame < 80) {
        Frames(1);
        if (bandit.BombFlying() && !released) released = frame;
        if (bandit.State() == State::bsLaughing && !laughing) laughing = frame;
        // Step 10 is the landing point, which has to be checked even when the bomb no longer
        // counts as flying.
        if (bandit.BombFlying() || bandit.BombStep() == 10) {
            const SDL_Point p = TBarrelBandit::BombPoint(bandit.BombStep());
            // A point is taken only when it differs from the last one, so a step that stays at 10
            // after the landing is not counted again.
            if (path.empty() || path.back().x != p.x || path.back().y != p.y) {
                EXPECT_EQ(DrawnAt(surface, p.x - 58, p.y - 48).sheet, kBomb) << frame;
                EXPECT_EQ(DrawnAt(surface, p.x + 42, p.y).sheet, kSparks) << frame;
                path.push_back(p);
            }
        }
    }
    // 41 angry frames, the bomb leaves in the eleventh throwing frame and
    // lands in the first laughing one.
    EXPECT_EQ(events, (std::vector<std::string>{"throw 41", "bomb 61"}));
    // 41 angry frames and 11 throwing ones make 52. From there to the landing in frame 61 are ten
    // frames, matching the ten points of the path.
    EXPECT_EQ(released, 52);
    // The state reads laughing after frame 60, but the first laughing picture is drawn in frame
    // 61, together with the bomb's arrival.
    EXPECT_EQ(laughing, 60);
    EXPECT_EQ(path.size(), 10u);
    EXPECT_EQ(sfx.Count("play PacoWin"), 1);
    EXPECT_FALSE(bandit.BombFlying());
}

TEST_F(BanditTest, TheLaughRepeatsItsLastFourFrames) {
    bandit.ThrowBomb();
    Frames(60);
    ASSERT_EQ(bandit.State(), State::bsLaughing);
    std::string patterns;
    for (int i = 0; i < 21; ++i) {
        Frames(1);
        patterns += char('0' + DrawnAt(surface, 20, 128 + 26).frame);
    }
    // Nine frames lead in, three for each of the patterns 0, 1 and 2; then 3322 comes round three
    // times, which makes 21.
    EXPECT_EQ(patterns, "000111222332233223322");
}

TEST_F(BanditTest, WonRoundsShockHimTwiceThenAngerHimWithoutAThrow) {
    bandit.React();
    EXPECT_EQ(bandit.State(), State::bsShocked);
    Frames(42);
    EXPECT_EQ(bandit.State(), State::bsBreathing);
    bandit.React();
    EXPECT_EQ(bandit.State(), State::bsShocked);
    // Forgets the sounds of the two shocks, so the log below holds the anger's sound alone.
    sfx.Log.clear();
    bandit.React();
    EXPECT_EQ(bandit.State(), State::bsAngry);
    EXPECT_EQ(sfx.Log, std::vector<std::string>{"play PacoWait2"});
    EXPECT_EQ(bandit.ReactionCount(), 0);
    // The first anger came at the third reaction; the next threshold has been drawn anew by now
    // and the count is back at 0.
    const int next = bandit.AngerThreshold();
    EXPECT_GE(next, 3);
    EXPECT_LE(next, 5);
    Frames(41);
    EXPECT_EQ(bandit.State(), State::bsBreathing);
    // A throw would have logged its event at the end of the anger and the bomb twenty frames
    // later, so 80 more frames would show both.
    Frames(80);
    EXPECT_TRUE(events.empty());  // angry, but no throw
    // The count runs on into the next game.
    bandit.React();
    bandit.Reset();
    // One reaction was made before the Reset and next - 2 follow here, so the React after the loop
    // is number next. With next = 4 that is 1 + 2 + 1; had Reset cleared the count, he would only
    // be shocked.
    for (int i = 1; i < next - 1; ++i) bandit.React();
    EXPECT_EQ(bandit.State(), State::bsShocked);
    bandit.React();
    EXPECT_EQ(bandit.State(), State::bsAngry);
}

TEST_F(BanditTest, ThresholdsOfLaterAngersCoverThreeToFive) {
    // Six entries, so that the thresholds 3 to 5 serve directly as indexes.
    std::vector<bool> seen(6, false);
    // With at most five reactions to an anger, 200 of them give about forty thresholds, plenty to
    // meet all three values.
    for (int i = 0; i < 200; ++i) {
        bandit.React();
        if (bandit.State() == State::bsAngry) seen[bandit.AngerThreshold()] = true;
    }
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
}

TEST_F(BanditTest, FuseSparksFollowThePoseDrawn) {
    struct Case {
        const char* name;
        void (TBarrelBandit::*start)();
        int frames;      // frames drawn after the start
        int dx, dy;      // where the sparks go; dx < 0: none
    };
    // The throw begins with 41 angry frames, so 42 is the first throwing picture, 49 comes before
    // the bomb leaves in 52, and 62 is in the laugh.
    const Case cases[] = {
        {"breathing", &TBarrelBandit::Reset, 1, 105, 51},
        {"stamping", &TBarrelBandit::Stamp, 1, 105, 53},
        {"shocked", &TBarrelBandit::Shock, 1, 104, 48},
        {"angry fists up", &TBarrelBandit::GetAngry, 1, 105, 61},
        {"angry fists down", &TBarrelBandit::GetAngry, 7, 98, 61},
        {"scared", &TBarrelBandit::Scare, 1, 98, 76},
        {"burnt", &TBarrelBandit::BurnOut, 1, -1, 0},
        {"throwing, bomb in hand", &TBarrelBandit::ThrowBomb, 42, 105, 58},
        {"throwing, fuse pinched", &TBarrelBandit::ThrowBomb, 49, -1, 0},
        {"laughing", &TBarrelBandit::ThrowBomb, 62, -1, 0},
    };
    for (const Case& c : cases) {
        // Needed in each round, because the Reset at the end of the last one put the fuse out.
        LightFuse();
        (bandit.*c.start)();
        // Reset as a start puts out the fuse just lit; lighting it again ends in breathing, the
        // pose this case is about.
        if (c.start == &TBarrelBandit::Reset) LightFuse();
        Frames(c.frames);
        const SDL_Point at = bandit.LastFuseSparks();
        if (c.dx < 0) {
            EXPECT_EQ(at.x, -1) << c.name;
        } else {
            EXPECT_EQ(at.x, 20 + c.dx) << c.name;
            EXPECT_EQ(at.y, 128 + c.dy) << c.name;
            // The reported place is not enough: the sparks must really have been drawn there.
            EXPECT_EQ(DrawnAt(surface, at.x, at.y).sheet, kSparks) << c.name;
        }
        bandit.Reset();
    }
}

TEST_F(BanditTest, ResetPutsOutTheFuseAndABombInTheAirNeverLands) {
    LightFuse();
    bandit.ThrowBomb();
    // The bomb leaves in frame 52 and would land in 61, so after 55 it is in the air.
    Frames(55);
    ASSERT_TRUE(bandit.BombFlying());
    bandit.Reset();
    EXPECT_EQ(bandit.State(), State::bsBreathing);
    EXPECT_FALSE(bandit.FuseLit());
    EXPECT_FALSE(bandit.BombFlying());
    Frames(100);
    // 66 frames for the fuse and 41 of anger give 107. No bomb entry follows, though 100 frames
    // passed after the Reset.
    EXPECT_EQ(events, std::vector<std::string>{"throw 107"});
    EXPECT_EQ(bandit.LastFuseSparks().x, -1);
    // Reset while laughing: breathing again, from the first frame.
    bandit.ThrowBomb();
    Frames(80);
    ASSERT_EQ(bandit.State(), State::bsLaughing);
    bandit.Reset();
    Frames(1);
    EXPECT_EQ(bandit.State(), State::bsBreathing);
    EXPECT_EQ(bandit.Step(), 1);
}

TEST_F(BanditTest, AHiddenBanditStandsStill) {
    bandit.Visible = false;
    bandit.ThrowBomb();
    Frames(120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bandit.Step(), 0);
    EXPECT_EQ(DrawnAt(surface, 21, 132).sheet, 0);
    bandit.Visible = true;
    Frames(41);
    // The 120 hidden frames count in frame but not for the bandit, whose 41 angry frames begin
    // only now: 120 + 41 = 161.
    EXPECT_EQ(events, std::vector<std::string>{"throw 161"});
}

TEST_F(BanditTest, HeMaySmileAfterEverySmileTimeOfBreathing) {
    bandit.SmileTime = 330;  // ten frames
    Frames(9);
    // Each frame adds 33 ms: 9 * 33 = 297, and the tenth reaches 330 and starts the timer over.
    EXPECT_EQ(bandit.SmileTimer(), 297);
    Frames(1);
    EXPECT_EQ(bandit.SmileTimer(), 0);
    Frames(390);
    const int smiles = sfx.Count("play PacoWait1");
    EXPECT_GT(smiles, 0);
    // 400 frames hold at most 40 smile times, so a count between the two bounds shows that he
    // smiles at some of them and not at all.
    EXPECT_LT(smiles, 40);
}
