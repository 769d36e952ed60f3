// The saloon guests and the rose lady on test sheets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneryTestKit.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/StepString.hpp"
#include "scenery/GuestClass.hpp"
#include "scenery/RoseLadyClass.hpp"
#include "scenery/SceneryArea.hpp"

using namespace sagerun;
using namespace sagerun::scenerytest;

namespace {

class Onlookers : public SheetStage {
   protected:
    void SetUp() override {
        UseSheets({{"Guest01", 4}, {"RoseLady", 3, 8, 8}, {"Rose", 2}});
        guest.SetStage(stage);
        guest.Left = 100;
        guest.Top = 200;
    }
    // Draws a frame and says which frame of the guest is at his corner.
    int DrawGuest() {
        testkit::Clear(surface);
        guest.Draw();
        const Drawn d = At(guest.Left + 1, guest.Top + guest.OffsetY() + 1);
        return d.sheet == 1 ? d.frame : -1;
    }
    TGuest guest;
};

class SoundLog : public TSFXPlayer {
   public:
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    std::vector<std::string> Played;
};

}  // namespace

// Over one loop he rises two pixels and sinks back, a pixel at a time.
TEST_F(Onlookers, AGuestAtRestBreathes) {
    guest.BreathSeq = GuestBreathA();
    ASSERT_EQ(guest.BreathSeq.size(), 146u);
    const struct {
        int step, offset;
    } marks[] = {{67, 0},   {68, -1}, {76, -1}, {77, -2},      {133, -2},
                 {134, -1}, {141, 0}, {146, 0}, {146 + 68, -1}};
    int step = 0;
    for (const auto& m : marks) {
        while (step < m.step) {
            ASSERT_EQ(DrawGuest(), 0);
            ++step;
        }
        EXPECT_EQ(guest.OffsetY(), m.offset) << "step " << m.step;
    }
    EXPECT_EQ(GuestBreathB().size(), 138u);
}

// A cheer plays its frames once and the guest is at rest the frame after;
// told to cheer again midway he starts over.
TEST_F(Onlookers, ACheerPlaysOnceAndStartsOverWhenToldAgain) {
    guest.CheerAnimSeq = "1223";
    guest.Cheer();
    EXPECT_EQ(DrawGuest(), 0);
    EXPECT_EQ(DrawGuest(), 1);
    guest.Cheer();
    for (int want : {0, 1, 1, 2}) EXPECT_EQ(DrawGuest(), want);
    EXPECT_EQ(guest.Mode(), TGuest::gmAtRest);
    EXPECT_EQ(DrawGuest(), 0);
}

// A lasting cheer plays its lead-in once, then its stretch until stopped.
TEST_F(Onlookers, ALastingCheerRepeatsItsStretchUntilStopped) {
    guest.CheerAnimSeq = "112233444";
    guest.KeepCheerFrameStartPos = 3;
    guest.KeepCheerFrameEndPos = 6;
    guest.KeepCheering();
    std::string seen;
    for (int i = 0; i < 14; ++i) seen += char('1' + DrawGuest());
    EXPECT_EQ(seen, "11223322332233");
    guest.StopCheering();
    EXPECT_EQ(DrawGuest(), 0);
}

TEST_F(Onlookers, AnInvisibleGuestIsNotDrawnAndDoesNotCheer) {
    guest.Visible = false;
    guest.Cheer();
    EXPECT_EQ(guest.Mode(), TGuest::gmAtRest);
    guest.KeepCheering();
    EXPECT_EQ(guest.Mode(), TGuest::gmAtRest);
    guest.Gasp();
    EXPECT_EQ(guest.Mode(), TGuest::gmAtRest);
    EXPECT_EQ(DrawGuest(), -1);
    // Stopping works whatever he is.
    guest.Visible = true;
    guest.KeepCheering();
    guest.Visible = false;
    guest.StopCheering();
    EXPECT_EQ(guest.Mode(), TGuest::gmAtRest);
}

// A blast startles a guest at rest for a moment; a cheer goes on.
TEST_F(Onlookers, AGuestGaspsAtABlastUnlessHeIsCheering) {
    guest.Gasp();
    const int length = int(guest.GaspAnimSeq.size());
    for (int i = 0; i < length; ++i) ASSERT_EQ(DrawGuest(), 1) << i;
    EXPECT_EQ(DrawGuest(), 0);
    guest.Cheer();
    DrawGuest();
    guest.Gasp();
    EXPECT_EQ(guest.Mode(), TGuest::gmCheeringOnce);
}

TEST(GuestsCheer, HalfTheBulletsRoundsToEven) {
    const struct {
        int max, threshold;
    } cases[] = {{1, 0}, {3, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 4}, {9, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(TSceneryArea::CheerThreshold(c.max), c.threshold) << c.max;
}

// Walks in for 10 frames, throws for 41, walks out for 10; the rose leaves
// her hand at throw step 17, flies 14 frames, lies 152 and fades over 51.
TEST_F(Onlookers, TheRoseLadyWalksThrowsAndLeavesHerRoseToFade) {
    SoundLog sounds;
    TRoseLady lady;
    lady.SetStage(stage);
    lady.SFXPlayer = &sounds;
    lady.Start();
    std::string ladyModes, roseModes;
    std::vector<int> alphas;
    int frames = 0;
    while (lady.Busy() && frames < 1000) {
        testkit::Clear(surface);
        lady.Draw();
        ++frames;
        ladyModes += char('0' + lady.LadyMode());
        roseModes += char('0' + lady.RoseMode());
        if (lady.RoseMode() == TRoseLady::rmFading) alphas.push_back(lady.Alpha());
        if (frames == 10) {
            EXPECT_EQ(lady.X(), 4);
            EXPECT_EQ(sounds.Played, std::vector<std::string>{"LadyGood"});
            EXPECT_EQ(At(5, 131), (Drawn{2, 0}));
        }
        if (frames == 10 + 15) {
            EXPECT_EQ(At(5, 131), (Drawn{2, 1}));
        }
        if (frames == 10 + 17) {
            EXPECT_EQ(lady.RoseX(), 115);
            EXPECT_EQ(lady.RoseY(), 155);
            EXPECT_EQ(At(116, 156), (Drawn{3, 0}));
        }
    }
    EXPECT_EQ(ladyModes.substr(0, 61),
              std::string(9, '1') + std::string(41, '2') + std::string(10, '3') + '0');
    const std::string rose = std::string(26, '1') + std::string(13, '2') + std::string(152, '3') +
                             std::string(51, '4') + '0';
    EXPECT_EQ(roseModes, rose);
    ASSERT_EQ(alphas.size(), 51u);
    EXPECT_EQ(alphas.front(), 255);
    EXPECT_EQ(alphas.back(), 5);
    EXPECT_EQ(sounds.Played.size(), 1u);
}

TEST_F(Onlookers, StartRestartsHerWalkAndStopTakesLadyAndRoseAway) {
    TRoseLady lady;
    lady.SetStage(stage);
    lady.Start();
    for (int i = 0; i < 150; ++i) lady.Draw();
    ASSERT_EQ(lady.RoseMode(), TRoseLady::rmLying);
    EXPECT_EQ(At(251, 332), (Drawn{3, 1}));
    // A rose lying on the floor vanishes; she comes in again, rose in hand.
    lady.Start();
    EXPECT_EQ(lady.X(), -85);
    EXPECT_EQ(lady.RoseMode(), TRoseLady::rmInHand);
    testkit::Clear(surface);
    lady.Draw();
    EXPECT_EQ(lady.X(), -76);
    EXPECT_EQ(At(251, 332), Drawn{});
    for (int i = 0; i < 150; ++i) lady.Draw();
    lady.Stop();
    EXPECT_FALSE(lady.Busy());
    testkit::Clear(surface);
    lady.Draw();
    EXPECT_EQ(At(251, 332), Drawn{});
}
