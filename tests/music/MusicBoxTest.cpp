#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "audio/AudioDevice.hpp"
#include "audio/MusicBoxClass.hpp"

namespace sagerun {
namespace {

namespace fs = std::filesystem;

const fs::path kMusic = fs::path(SAGERUN_GAME_DIR) / "MUSIC";

// Pulls `seconds` of audio out of the box the way the mixer does, once the
// box's loader has opened the track asked for (the mixer would play silence
// until then; a test pulls faster than real time).
std::vector<std::int16_t> Pump(TMusicBox& box, double seconds) {
    box.WaitForLoading();
    const int channels = box.OutputChannels();
    const int frames = int(seconds * box.OutputRate());
    std::vector<std::int16_t> out(std::size_t(frames) * channels);
    for (int done = 0; done < frames;) {
        const int n = std::min(1024, frames - done);
        box.MixInto(reinterpret_cast<std::uint8_t*>(out.data() + std::size_t(done) * channels),
                    int(n * channels * sizeof(std::int16_t)));
        done += n;
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (auto v : s) p = std::max(p, std::abs(int(v)));
    return p;
}

double Rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

// A box on a device that was never opened: silent, but MixInto can be pulled
// by the test, so every rule can be checked on real decoded audio.
class MusicBoxTest : public ::testing::Test {
protected:
    AudioDevice device;
    TMusicBox box{device, kMusic};
};

TEST_F(MusicBoxTest, AllElevenTracksLoadIntoTheirSlots) {
    EXPECT_FALSE(box.Audible());
    EXPECT_EQ(box.LoadedCount(), 11);
    for (int n = 1; n <= TMusicBox::kTrackCount; ++n) {
        EXPECT_EQ(box.TrackTitle(n) + ".mo3", TMusicBox::TrackFileName(n)) << n;
    }
}

TEST_F(MusicBoxTest, OnlyTheTrackPlayingAndTheOneFadingOutStayInMemory) {
    box.WaitForLoading();
    EXPECT_EQ(box.ModulesInMemory(), 1);  // the menu's, opened ahead
    box.PlayTrack(mkMenu);
    EXPECT_GT(Peak(Pump(box, 0.5)), 1000);
    for (int kind : {mkVillage, mkOrdinaryBar, mkScoring, mkMap, mkGameOver, mkMenu}) {
        box.PlayTrack(kind);
        EXPECT_GT(Peak(Pump(box, 0.5)), 1000) << kind;
        EXPECT_LE(box.ModulesInMemory(), 2) << kind;
    }
    box.PauseMusic();
    Pump(box, 0.1);          // faded out
    box.StartTrack(mtNone);  // nothing plays, nothing fades: nothing kept
    EXPECT_EQ(box.ModulesInMemory(), 0);
}

TEST_F(MusicBoxTest, RequestingThePlayingTrackDoesNotRestartIt) {
    box.PlayTrack(mkMenu);
    ASSERT_EQ(box.CurrentTrack(), mtMenu);
    Pump(box, 1.0);
    const double before = box.Position();
    EXPECT_GT(before, 0.9);

    box.PlayTrack(mkMenu);
    box.StartTrack(mtMenu);
    EXPECT_EQ(box.CurrentTrack(), mtMenu);
    EXPECT_DOUBLE_EQ(box.Position(), before);

    box.PlayTrack(mkMap);  // another track starts from its beginning
    EXPECT_EQ(box.CurrentTrack(), mtStory);
    EXPECT_EQ(box.Position(), 0.0);
    EXPECT_GT(Peak(Pump(box, 1.0)), 1000);
}

TEST_F(MusicBoxTest, MuteKeepsTheCurrentTrackAndSwitchesNothing) {
    box.PlayTrack(mkVillage);
    Pump(box, 0.5);
    box.SetMute(true);
    EXPECT_TRUE(box.Paused());
    box.PlayTrack(mkMenu);
    box.StartTrack(mtVictory);
    box.ResumeMusic();
    EXPECT_EQ(box.CurrentTrack(), mtGame1);
    EXPECT_TRUE(box.Paused());

    Pump(box, 0.1);  // the short fade-out
    const double held = box.Position();
    EXPECT_EQ(Peak(Pump(box, 0.5)), 0);
    EXPECT_EQ(box.Position(), held);

    box.SetMute(false);  // the same track goes on where it was
    EXPECT_FALSE(box.Paused());
    EXPECT_EQ(box.CurrentTrack(), mtGame1);
    EXPECT_GT(Peak(Pump(box, 0.5)), 1000);
    EXPECT_GT(box.Position(), held);
}

TEST_F(MusicBoxTest, PauseSilencesAndResumeContinues) {
    box.PlayTrack(mkLastBullet);
    Pump(box, 1.0);
    box.PauseMusic();
    EXPECT_TRUE(box.Paused());
    Pump(box, 0.1);
    const double held = box.Position();
    EXPECT_EQ(Peak(Pump(box, 1.0)), 0);
    EXPECT_EQ(box.Position(), held);
    box.ResumeMusic();
    Pump(box, 0.5);
    EXPECT_GT(box.Position(), held);
    EXPECT_EQ(box.CurrentTrack(), mtLastBullet);
}

TEST_F(MusicBoxTest, VolumeIsClampedAndScalesTheOutput) {
    const struct { int in, stored; } cases[] = {{120, 100}, {-5, 0}, {0, 0}, {100, 100}, {37, 37}};
    for (const auto& c : cases) {
        box.SetVolume(c.in);
        EXPECT_EQ(box.Volume(), c.stored) << c.in;
    }

    // Two boxes decode the same music; only the volume differs.
    AudioDevice otherDevice;
    TMusicBox quiet(otherDevice, kMusic);
    box.SetVolume(100);
    quiet.SetVolume(25);
    box.PlayTrack(mkMenu);
    quiet.PlayTrack(mkMenu);
    Pump(box, 0.2);
    Pump(quiet, 0.2);  // past the volume glide
    const double loud = Rms(Pump(box, 1.0)), soft = Rms(Pump(quiet, 1.0));
    ASSERT_GT(soft, 0.0);
    EXPECT_NEAR(loud / soft, 4.0, 0.2);

    box.SetVolume(0);
    Pump(box, 0.2);
    EXPECT_EQ(Peak(Pump(box, 0.5)), 0);
}

TEST_F(MusicBoxTest, OnceOnlyTrackStopsAtItsEndAndTheNextStartsNormally) {
    for (int kind : {mkScoring, mkGameOver}) {
        box.PlayTrack(kind);
        const int track = box.CurrentTrack();
        ASSERT_TRUE(TMusicBox::PlaysOnce(track));
        for (int i = 0; i < 150 && box.Playing(); ++i) Pump(box, 0.1);
        ASSERT_FALSE(box.Playing()) << "track " << track << " never ends";
        EXPECT_EQ(Peak(Pump(box, 0.2)), 0);
        EXPECT_EQ(box.CurrentTrack(), track);

        box.PlayTrack(mkMap);
        EXPECT_TRUE(box.Playing());
        EXPECT_GT(Peak(Pump(box, 1.0)), 1000);
    }
}

TEST(MusicBoxFolderTest, AOnceOnlyTrackThatEndsLoudFadesInsteadOfClicking) {
    // A looped piece is still playing at full strength where it ends; under
    // the jingle's name it is played once, and its end must be faded.
    const fs::path dir = fs::temp_directory_path() / ("sagerun-fade-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kMusic / "Game1.mo3", dir / "Scoring.mo3");
    AudioDevice device;
    TMusicBox box(device, dir);
    box.PlayTrack(mkScoring);
    std::vector<int> chunkPeaks;  // peaks of 10 ms chunks until the end
    for (int i = 0; i < 12000 && box.Playing(); ++i) chunkPeaks.push_back(Peak(Pump(box, 0.01)));
    ASSERT_FALSE(box.Playing());
    ASSERT_GT(chunkPeaks.size(), 100u);
    const int loudest = *std::max_element(chunkPeaks.begin(), chunkPeaks.end());
    const auto end = std::size_t(box.TrackDuration(mtScoring) / 0.01);  // chunk where the piece ends
    ASSERT_LE(end, chunkPeaks.size());
    const int halfSecondBefore = *std::max_element(chunkPeaks.begin() + (end - 60), chunkPeaks.begin() + (end - 40));
    EXPECT_GT(halfSecondBefore, loudest / 4);  // the music was loud just before
    EXPECT_LT(std::max(chunkPeaks[end - 2], chunkPeaks[end - 1]), loudest / 10);
    for (std::size_t k = end + 1; k < chunkPeaks.size(); ++k) EXPECT_EQ(chunkPeaks[k], 0) << k;
    fs::remove_all(dir);
}

TEST_F(MusicBoxTest, LoopedTrackGoesOnPastItsEnd) {
    box.PlayTrack(mkScoring);  // the short one first, to leave it
    box.PlayTrack(mkVillage);
    const double length = box.TrackDuration(mtGame1);
    ASSERT_GT(length, 0.0);
    Pump(box, length + 1.0);
    EXPECT_TRUE(box.Playing());
    EXPECT_GT(Peak(Pump(box, 1.0)), 1000);
}

// Plays the same requests on the stand-in without sound and on the music box;
// the bookkeeping the game sees must agree step by step.
TEST_F(MusicBoxTest, KeepsTheSameBookkeepingAsTheSilentStandIn) {
    SilentMusicBox silent;
    struct Step { const char* what; void (*call)(MusicPlayer&); };
    const Step steps[] = {
        {"menu", [](MusicPlayer& m) { m.PlayTrack(mkMenu); }},
        {"menu again", [](MusicPlayer& m) { m.PlayTrack(mkMenu); }},
        {"pause", [](MusicPlayer& m) { m.PauseMusic(); }},
        {"menu while paused", [](MusicPlayer& m) { m.PlayTrack(mkMenu); }},
        {"pause again", [](MusicPlayer& m) { m.PauseMusic(); }},
        {"round", [](MusicPlayer& m) { m.PlayTrack(mkFancyBar); }},
        {"mute", [](MusicPlayer& m) { m.SetMute(true); }},
        {"resume while muted", [](MusicPlayer& m) { m.ResumeMusic(); }},
        {"map while muted", [](MusicPlayer& m) { m.PlayTrack(mkMap); }},
        {"volume 130", [](MusicPlayer& m) { m.SetVolume(130); }},
        {"unmute", [](MusicPlayer& m) { m.SetMute(false); }},
        {"unknown kind", [](MusicPlayer& m) { m.PlayTrack(99); }},
        {"track 0", [](MusicPlayer& m) { m.StartTrack(mtNone); }},
        {"volume -3", [](MusicPlayer& m) { m.SetVolume(-3); }},
        {"game over", [](MusicPlayer& m) { m.PlayTrack(mkGameOver); }},
    };
    for (const auto& s : steps) {
        s.call(silent);
        s.call(box);
        EXPECT_EQ(box.CurrentTrack(), silent.CurrentTrack()) << s.what;
        EXPECT_EQ(box.Paused(), silent.Paused()) << s.what;
        EXPECT_EQ(box.Mute(), silent.Mute()) << s.what;
        EXPECT_EQ(box.Volume(), silent.Volume()) << s.what;
    }
}

TEST(MusicBoxFolderTest, AMissingFileLeavesItsSlotSilentAndShiftsNothing) {
    const fs::path dir = fs::temp_directory_path() / ("sagerun-music-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int n = 1; n <= TMusicBox::kTrackCount; ++n) {
        fs::copy_file(kMusic / TMusicBox::TrackFileName(n), dir / TMusicBox::TrackFileName(n));
    }
    fs::remove(dir / "Game3.mo3");
    std::ofstream(dir / "Game4.mo3", std::ios::binary | std::ios::trunc) << "not a module at all";

    AudioDevice device;
    TMusicBox box(device, dir);
    EXPECT_EQ(box.LoadedCount(), 9);
    EXPECT_FALSE(box.TrackLoaded(mtGame3));
    EXPECT_FALSE(box.TrackLoaded(mtGame4));
    for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(box.TrackTitle(n) + ".mo3", TMusicBox::TrackFileName(n)) << n;
    }

    box.PlayTrack(mkFancyBar);  // its slot is empty: silence, but the bookkeeping goes on
    EXPECT_EQ(box.CurrentTrack(), mtGame3);
    EXPECT_EQ(Peak(Pump(box, 0.5)), 0);
    box.PlayTrack(mkLostTown);
    EXPECT_EQ(box.CurrentTrack(), mtGame5);
    EXPECT_GT(Peak(Pump(box, 1.0)), 1000);
    fs::remove_all(dir);
}

TEST(MusicBoxFolderTest, AFolderWithoutTracksIsSilentButWorks) {
    AudioDevice device;
    TMusicBox box(device, fs::temp_directory_path() / "sagerun-no-such-folder");
    EXPECT_EQ(box.LoadedCount(), 0);
    box.PlayTrack(mkMenu);
    EXPECT_EQ(box.CurrentTrack(), mtMenu);
    EXPECT_FALSE(box.Playing());
    EXPECT_EQ(Peak(Pump(box, 0.2)), 0);
}

// With the (dummy) sound device open, the mixer itself pulls the music.
TEST(MusicBoxDeviceTest, TheOpenMixerPlaysTheCurrentTrack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_TRUE(device.Open()) << device.Error();
    {
        TMusicBox box(device, kMusic);
        EXPECT_TRUE(box.Audible());
        box.PlayTrack(mkMenu);
        for (int i = 0; i < 500 && box.Position() == 0.0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GT(box.Position(), 0.0);
        box.PauseMusic();
        EXPECT_EQ(box.CurrentTrack(), mtMenu);
    }  // the box unhooks itself before the device closes
    device.Close();
}

}  // namespace
}  // namespace sagerun
