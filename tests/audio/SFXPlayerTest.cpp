/*
 * Runs the sound player against SDL_mixer with SDL's dummy driver, so channels are really taken
 * and freed but nothing is heard. The fixture opens the device first and then loads a small set of
 * long silent waves. The tests play and stop them by name and look at the channels each name
 * holds. They cover copy limits, looping, muting, volume and name errors, and the last ones use a
 * device that is closed or cannot open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "audio/AudioDevice.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "WavBytes.hpp"

namespace sagerun {
namespace {

using testing::SilentWav;

// Sounds far longer than any test, so a copy never ends while it is checked.
std::vector<SoundItemData> TestItems() {
    const auto wav = SilentWav(20.0);
    return {
        {"BottleBreak", false, 3, wav},
        {"Tok", false, 1, wav},
        {"Unlimited", false, 0, wav},
        {"DynamiteWick", true, 1, wav},
        {"Explode", false, 2, wav},
    };
}

class SFXPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before Open, because SDL reads the driver name when its audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(device.Open()) << device.Error();
        player.LoadFromItems(TestItems(), "test items");
    }

    // Drops the order and any repeats, so a size equal to the number of copies proves that each
    // copy has its own channel.
    std::set<int> ChannelSet(const std::string& name) {
        auto v = player.PlayingChannels(name);
        return {v.begin(), v.end()};
    }

    // Declared before the player that points to it, so it is built first and destroyed last.
    AudioDevice device;
    TSFXPlayer player{&device};
};

TEST_F(SFXPlayerTest, CopiesOverlapUpToTheLimitThenTheOldestRestarts) {
    player.PlaySound("BottleBreak");
    player.PlaySound("BottleBreak");
    player.PlaySound("BottleBreak");  // three in one frame are heard together
    auto first = player.PlayingChannels("BottleBreak");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(ChannelSet("BottleBreak").size(), 3u);

    // The limit is 3, so a fourth play adds no copy. PlayingChannels lists the oldest copy first:
    // channels a, b, c become b, c, a.
    player.PlaySound("BottleBreak");
    auto after = player.PlayingChannels("BottleBreak");
    ASSERT_EQ(after.size(), 3u);
    // The oldest copy's channel restarted and is now the newest.
    EXPECT_EQ(after, (std::vector<int>{first[1], first[2], first[0]}));
}

// A limit of 0 means no limit of its own: six plays of such an item give six copies, while four of
// Tok leave one.
TEST_F(SFXPlayerTest, LimitsPerItem) {
    struct Case {
        const char* name;
        int plays;
        int expected;
    } cases[] = {{"Tok", 4, 1}, {"Explode", 5, 2}, {"Unlimited", 6, 6}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.plays; ++i) player.PlaySound(c.name);
        EXPECT_EQ(player.PlayingCount(c.name), c.expected) << c.name;
    }
}

// Comparing the channel lists shows that the second play reuses the same channel instead of adding
// a loop beside the first.
TEST_F(SFXPlayerTest, LoopedSoundHasOneCopyThatANewPlayRestarts) {
    player.PlayLooped("DynamiteWick");
    auto first = player.PlayingChannels("DynamiteWick");
    player.PlayLooped("DynamiteWick");
    EXPECT_EQ(player.PlayingChannels("DynamiteWick"), first);
    ASSERT_EQ(first.size(), 1u);

    player.StopSound("DynamiteWick");
    EXPECT_EQ(player.PlayingCount("DynamiteWick"), 0);
}

TEST_F(SFXPlayerTest, PlayLoopedMakesAnOrdinaryItemLoopWithOneCopy) {
    player.PlayLooped("Unlimited");
    player.PlayLooped("Unlimited");
    // The item has no limit of its own, yet a plain play after PlayLooped still leaves one copy:
    // looping stays with the item, not with the single call.
    player.PlaySound("Unlimited");
    EXPECT_EQ(player.PlayingCount("Unlimited"), 1);
}

TEST_F(SFXPlayerTest, StopSoundStopsEveryCopyAndLeavesOthersPlaying) {
    player.PlaySound("Explode");
    player.PlaySound("Explode");
    player.PlaySound("Tok");
    // The lower case is deliberate: stopping finds the item without regard to letter case, as
    // playing does.
    player.StopSound("explode");
    EXPECT_EQ(player.PlayingCount("Explode"), 0);
    EXPECT_EQ(player.PlayingCount("Tok"), 1);
}

TEST_F(SFXPlayerTest, SilencedPlayerStartsNothingButStillStops) {
    struct Case {
        bool mute;
        int volume;
    } cases[] = {{true, 80}, {false, 0}, {true, 0}};
    for (const auto& c : cases) {
        // The wick has to start while the player is audible, so the settings of the case before
        // are undone first. Otherwise there would be no running loop to stop.
        player.Mute = false;
        player.Volume = 80;
        player.PlayLooped("DynamiteWick");
        ASSERT_EQ(player.PlayingCount("DynamiteWick"), 1);

        player.Mute = c.mute;
        player.Volume = c.volume;
        player.PlaySound("Tok");
        EXPECT_EQ(player.PlayingCount("Tok"), 0) << c.mute << " " << c.volume;
        EXPECT_NO_THROW(player.PlaySound("NoSuchSound"));  // not even looked up
        player.StopSound("DynamiteWick");
        EXPECT_EQ(player.PlayingCount("DynamiteWick"), 0) << c.mute << " " << c.volume;
    }
}

TEST_F(SFXPlayerTest, UnknownNameIsAnErrorNamingTheWave) {
    // Returns the text of the error, or "no error" when the call throws nothing, so a missing
    // throw shows up as a plain text mismatch.
    auto message = [&](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    };
    // Works only while the player is audible, as a muted one returns before it looks up the name.
    EXPECT_EQ(message([&] { player.PlaySound("Gunshot"); }), "Wave 'Gunshot' not found");
    EXPECT_EQ(message([&] { player.PlayLooped("Wick"); }), "Wave 'Wick' not found");
    EXPECT_EQ(message([&] { player.StopSound("TimeUp"); }), "Wave 'TimeUp' not found");
    EXPECT_NO_THROW(player.PlaySound("bottlebreak"));  // names ignore letter case
    EXPECT_NO_THROW(player.PlaySound(""));             // an empty name plays nothing
}

TEST(SFXPlayerVolume, AttenuationAndMixerVolume) {
    struct Case {
        int volume;
        int attenuation;  // hundredths of a dB
        int mixer;        // 0..128
    } cases[] = {
        {100, 0, 128}, {80, -400, 81}, {50, -1000, 40}, {1, -1980, 13}, {0, -2000, 13},
        {150, 0, 128}, {-5, -2000, 13},
    };
    // The volume is first held to 0..100, then each step below 100 takes off 20 hundredths of a
    // dB. For 50 that is -1000, or -10 dB, and 128 * 10^(-10/20) = 40.5 gives 40. Volume 0 still
    // yields 13, so silence at 0 has to come from the play calls, not from this scale.
    for (const auto& c : cases) {
        EXPECT_EQ(TSFXPlayer::Attenuation(c.volume), c.attenuation) << c.volume;
        EXPECT_EQ(TSFXPlayer::MixerVolume(TSFXPlayer::Attenuation(c.volume)), c.mixer) << c.volume;
    }
}

TEST_F(SFXPlayerTest, VolumeIsAppliedWhenASoundStartsOnly) {
    player.Volume = 50;
    player.PlayLooped("DynamiteWick");
    const int loopChannel = player.PlayingChannels("DynamiteWick").at(0);
    // A volume of -1 makes Mix_Volume report the channel's value without changing it.
    EXPECT_EQ(Mix_Volume(loopChannel, -1), 40);

    player.Volume = 100;  // the slider moves while the wick burns
    EXPECT_EQ(Mix_Volume(loopChannel, -1), 40);
    player.PlaySound("Tok");
    EXPECT_EQ(Mix_Volume(player.PlayingChannels("Tok").at(0), -1), 128);

    player.PlayLooped("DynamiteWick");  // played again: now louder
    EXPECT_EQ(Mix_Volume(player.PlayingChannels("DynamiteWick").at(0), -1), 128);
}

TEST_F(SFXPlayerTest, MoreCopiesThanChannelsTakeTheOldestChannel) {
    // The last five plays find every channel taken, and each takes over the oldest, so the count
    // stays at the number of channels.
    for (int i = 0; i < AudioDevice::kChannels + 5; ++i) player.PlaySound("Unlimited");
    EXPECT_EQ(player.PlayingCount("Unlimited"), AudioDevice::kChannels);
    player.PlaySound("Tok");
    EXPECT_EQ(player.PlayingCount("Tok"), 1);
    // Tok needed a channel too and took it from the oldest copy, hence one fewer.
    EXPECT_EQ(player.PlayingCount("Unlimited"), AudioDevice::kChannels - 1);
}

TEST_F(SFXPlayerTest, DamagedWaveIsReportedAtLoad) {
    // Only the RIFF tag and two more bytes, too short to be a wave. The error must name both the
    // source and the sound.
    std::vector<SoundItemData> items = {{"Broken", false, 1, {'R', 'I', 'F', 'F', 0, 0}}};
    try {
        player.LoadFromItems(items, "Data-S");
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("Data-S: sound 'Broken'"), std::string::npos)
            << e.what();
    }
}

TEST(SFXPlayerWithoutDevice, PlaysAreSkippedButNamesAreChecked) {
    AudioDevice closed;  // never opened
    // The cast gives both list entries one type; a bare nullptr beside a pointer would not compile
    // here.
    for (AudioDevice* device : {static_cast<AudioDevice*>(nullptr), &closed}) {
        TSFXPlayer player(device);
        player.LoadFromItems(TestItems(), "test items");
        EXPECT_NO_THROW(player.PlaySound("BottleBreak"));
        EXPECT_NO_THROW(player.PlayLooped("DynamiteWick"));
        EXPECT_NO_THROW(player.StopSound("DynamiteWick"));
        EXPECT_EQ(player.PlayingCount("BottleBreak"), 0);
        // Without a device a wrong name still throws, unlike with a muted player.
        EXPECT_THROW(player.PlaySound("Nope"), std::runtime_error);
    }
}

TEST(AudioDeviceTest, AMissingSoundDeviceLeavesTheDeviceClosed) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.Error().empty());

    TSFXPlayer player(&device);
    player.LoadFromItems(TestItems(), "test items");
    EXPECT_NO_THROW(player.PlaySound("Explode"));
    EXPECT_EQ(player.PlayingCount("Explode"), 0);
    // The environment belongs to the whole process, so the false driver name must not remain for
    // later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(AudioDeviceTest, OpensOnceWithTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_TRUE(device.Open()) << device.Error();
    EXPECT_TRUE(device.Open());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the mixer has been opened, so a second real opening
    // would give 2. After Close it has to be 0.
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);  // opened once, not twice
    EXPECT_EQ(frequency, AudioDevice::kFrequency);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), AudioDevice::kChannels);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0);
}

}  // namespace
}  // namespace sagerun
