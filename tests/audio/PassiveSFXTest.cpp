/*
 * Checks when background sounds start and which ones are picked, without any audio device. The
 * tests call Draw once per frame, each enabled call adding 33 ms, and a player that only stores
 * names shows what was started. The random source has a fixed seed, so every run draws the same
 * sounds and pauses.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "audio/PassiveSFXClass.hpp"
#include "audio/SFXPlayerClass.hpp"

namespace sagerun {
namespace {

// Records what would be heard instead of playing it.
class RecordingPlayer : public TSFXPlayer {
public:
    void PlaySound(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

struct PassiveSFXTest : ::testing::Test {
    RandomSource random{12345};
    RecordingPlayer player;
    // Must stay below random: members are built in declaration order, and this constructor takes
    // it.
    TPassiveSFX ambient{random};
    void SetUp() override { ambient.SFXPlayer = &player; }
};

// The 304th frame brings the time to 10032 ms, past ten seconds. Elapsed then restarts at 0; the
// 32 ms over are not carried on.
TEST_F(PassiveSFXTest, FirstSoundComesAfterTenSecondsOfFrames) {
    for (int frame = 1; frame <= 303; ++frame) ambient.Draw();  // 9999 ms
    EXPECT_TRUE(player.played.empty());
    ambient.Draw();
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(ambient.Elapsed(), 0);
    EXPECT_EQ(ambient.LastSound(), player.played[0]);
}

TEST_F(PassiveSFXTest, LaterPausesAreOneOfTheThreeIntervals) {
    ambient.Interval1 = 330;
    ambient.Interval2 = 660;
    ambient.Interval3 = 990;
    std::set<int> pauses;
    for (int frame = 0; frame < 20000; ++frame) {
        const std::size_t before = player.played.size();
        ambient.Draw();
        // The pause is drawn anew as a sound plays, so the ten-second first one is already
        // replaced here.
        if (player.played.size() != before) pauses.insert(ambient.NextPause());
    }
    EXPECT_EQ(pauses, (std::set<int>{330, 660, 990}));
}

TEST_F(PassiveSFXTest, DisabledItNeitherCountsNorPlays) {
    ambient.Draw();
    ambient.Enabled = false;
    for (int frame = 0; frame < 1000; ++frame) ambient.Draw();
    EXPECT_EQ(ambient.Elapsed(), 33);
    EXPECT_TRUE(player.played.empty());
}

TEST_F(PassiveSFXTest, EachPlaceHasItsOwnSounds) {
    const std::map<TBackgroundKind, std::set<std::string>> places = {
        {TBackgroundKind::bgOrdinaryBar, {"Horse", "Train1"}},
        {TBackgroundKind::bgVillage, {"Cow", "Horse", "Sheep"}},
        {TBackgroundKind::bgIndianPlace, {"Frog", "Birds"}},
        {TBackgroundKind::bgFancyBar, {"Horse"}},
        {TBackgroundKind::bgLostTown, {"Wolf", "Woodpeck"}},
        {TBackgroundKind::bgMine, {"Train1", "Train2"}},
    };
    for (const auto& [kind, expected] : places) {
        std::set<std::string> heard;
        // With 300 picks, comparing whole sets catches both a foreign sound and one that is never
        // chosen.
        for (int i = 0; i < 300; ++i) heard.insert(ambient.PickSound(kind));
        EXPECT_EQ(heard, expected) << int(kind);
    }
}

TEST_F(PassiveSFXTest, PlaysThroughThePlayerForThePlaceSetNow) {
    ambient.BackgroundKind = TBackgroundKind::bgFancyBar;
    ambient.Interval1 = ambient.Interval2 = ambient.Interval3 = 33;
    // The intervals do not shorten the first pause, which takes 304 frames. After it, 33 ms is one
    // frame, so 9 more frames give 9 more sounds.
    for (int frame = 0; frame < 304 + 9; ++frame) ambient.Draw();
    EXPECT_EQ(player.played, std::vector<std::string>(10, "Horse"));
}

}  // namespace
}  // namespace sagerun
