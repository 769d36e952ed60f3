/*
 * Checks the shipped sound catalogue against a fixed table of names and loop flags and against the
 * copy counts in the sound manifest. A small WAV reader here takes the samples out of each entry,
 * so that format, length, loudness and the ends can be measured without the mixer. The last test
 * loads the same catalogue into a real player on the dummy driver and starts every sound once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "CatalogueFile.hpp"
#include "audio/AudioDevice.hpp"
#include "audio/SFXPlayerClass.hpp"

namespace sagerun {
namespace {

const std::filesystem::path kCatalogue = std::filesystem::path(SAGERUN_GAME_DIR) / "Data-S";

// Every sound the game plays, and whether it loops.
const std::map<std::string, bool> kGameSounds = {
    {"Click", false}, {"Tik", false}, {"NoBullet", false}, {"ChangeTopic", false},
    {"BigShot", false}, {"BanditGun", false}, {"BottleBreak", false}, {"Tok", false},
    {"MissedShot", false}, {"RowdyLose", false}, {"DoaDead", false}, {"RowdyScared", false},
    {"Explode", false}, {"DynamiteWick", true}, {"TimeUp", true}, {"Applause", false},
    {"ClapMiddle", false}, {"Pheew", false}, {"Dingy", false}, {"Bonus", false},
    {"StarArrives", false}, {"StarNailed", false}, {"Reload", false}, {"Revolver", false},
    {"Unlocked", false}, {"GuessNowWrong", false}, {"GuessNowCorrect", false},
    {"Thunder", false}, {"River", false}, {"LadyGood", false}, {"Coin", false},
    {"Casheer", false}, {"PraiseCoin", false}, {"ScaleFull", false}, {"TossCoin", false},
    {"CharSelect", false}, {"CharSelectError", false}, {"PacoWin", false},
    {"PacoWait1", false}, {"PacoWait2", false}, {"PacoScared1", false},
    {"PacoScared2", false}, {"Cow", false}, {"Horse", false}, {"Sheep", false},
    {"Wolf", false}, {"Frog", false}, {"Woodpeck", false}, {"Birds", false},
    {"Train1", false}, {"Train2", false}, {"RowdyWin1", false}, {"RowdyWin2", false},
    {"RowdyWin3", false}, {"OldmanWin", false}, {"IndianWin", false}, {"MexicanWin", false},
    {"OldmanWait", false}, {"IndianWait", false}, {"MexicanWait", false},
    {"RowdyWait", false},
};

// Maps each sound name to its copy count. Everything from '#' on is cut off, and a line counts
// only if all four fields can be read, so blank and comment lines drop out. "A a.wav 0 3 # note"
// gives A the count 3. If a name appears twice, the later line wins.
std::map<std::string, int> ManifestCounts() {
    std::ifstream in(std::filesystem::path(SAGERUN_SOURCE_DIR) / "assets/sounds/sounds.txt");
    std::map<std::string, int> counts;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string name, file;
        int loop = 0, count = 0;
        if (fields >> name >> file >> loop >> count) counts[name] = count;
    }
    return counts;
}

struct Pcm {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads four bytes, lowest first: 44 AC 00 00 in hex is 68 + 172 * 256 = 44100. The top byte is
// widened to unsigned before the shift, since a value of 80 hex or more would not fit a signed
// int. The caller makes sure that four bytes are there.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

Pcm ParseWav(const std::vector<std::uint8_t>& b) {
    Pcm pcm;
    // Skips the RIFF tag, the file size and the WAVE tag; the chunks start after these 12 bytes.
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id(b.begin() + pos, b.begin() + pos + 4);
        const std::uint32_t size = U32(b, pos + 4);
        if (id == "fmt ") {
            // The chunk's content starts at pos + 8 with a two-byte format code, so the channel
            // count is at pos + 10.
            pcm.channels = b[pos + 10] | (b[pos + 11] << 8);
            pcm.rate = int(U32(b, pos + 12));
            pcm.bits = b[pos + 22] | (b[pos + 23] << 8);
        } else if (id == "data") {
            // Stops at the end of the chunk or of the file, whichever comes first, and leaves out
            // a lone last byte. Bytes 38 FF in hex become -200.
            for (std::size_t i = pos + 8; i + 1 < pos + 8 + size && i + 1 < b.size(); i += 2)
                pcm.samples.push_back(std::int16_t(b[i] | (b[i + 1] << 8)));
        }
        // Chunks are padded to an even length that the size field leaves out: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return pcm;
}

TEST(SoundCatalogue, HoldsEveryGameSoundWithItsLoopFlagAndCount) {
    const auto items = readSoundCatalogue(kCatalogue);
    const auto counts = ManifestCounts();
    std::map<std::string, const SoundItemData*> byName;
    // The pointers lead into items, which therefore has to stay alive and unchanged while byName
    // is used.
    for (const auto& item : items) byName[item.name] = &item;
    // Together with the lookup of every name below, equal sizes rule out both extra sounds and
    // doubled names.
    EXPECT_EQ(items.size(), kGameSounds.size());
    for (const auto& [name, looped] : kGameSounds) {
        auto it = byName.find(name);
        ASSERT_NE(it, byName.end()) << name << " is missing";
        const SoundItemData& item = *it->second;
        EXPECT_EQ(item.loop, looped) << name;
        // A sound that the manifest lacks makes at() throw, which fails the test too.
        EXPECT_EQ(item.maxPlayingCount, counts.at(name)) << name;
        if (looped) {
            EXPECT_EQ(item.maxPlayingCount, 1) << name;
        }
    }
    // Three bottles breaking in one frame are heard together.
    EXPECT_GE(byName.at("BottleBreak")->maxPlayingCount, 3);
}

TEST(SoundCatalogue, SoundsAreCleanMonoPcm) {
    for (const auto& item : readSoundCatalogue(kCatalogue)) {
        SCOPED_TRACE(item.name);
        const Pcm pcm = ParseWav(item.wav);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_EQ(pcm.bits, 16);
        // Stops the test for a sound with no samples, as the mean and the first and last sample
        // below need at least one.
        ASSERT_GT(pcm.samples.size(), 441u);  // at least 10 ms
        EXPECT_LT(pcm.samples.size(), 44100u * 6);
        int peak = 0;
        double sum = 0;
        for (auto s : pcm.samples) {
            peak = std::max(peak, std::abs(int(s)));
            sum += s;
        }
        EXPECT_LE(peak, 32767 * 0.95);  // about -1 dBFS, never clipped
        EXPECT_GE(peak, 32767 * 0.5);
        EXPECT_LT(std::abs(sum / pcm.samples.size()), 150.0);  // no DC offset
        if (!item.loop) {
            // Faded in and out: no click at either end.
            EXPECT_LT(std::abs(int(pcm.samples.front())), 200);
            EXPECT_LT(std::abs(int(pcm.samples.back())), 200);
        } else {
            // The end joins the start without a jump bigger than the sound's own steps.
            int maxStep = 0;
            for (std::size_t i = 1; i < pcm.samples.size(); ++i)
                maxStep = std::max(maxStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
            // Treats the jump from the last sample back to the first as one more step of the wave;
            // a larger one could be heard as a click on each round.
            EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), maxStep);
        }
    }
}

TEST(SoundCatalogue, EverySoundDecodesAndPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_TRUE(device.Open()) << device.Error();
    TSFXPlayer player(&device);
    player.LoadFromFile(kCatalogue);
    for (const auto& [name, looped] : kGameSounds) {
        looped ? player.PlayLooped(name) : player.PlaySound(name);
        // Stopped at once, so that no sound still holds a channel when the next one starts.
        player.StopSound(name);
    }
    EXPECT_EQ(player.Count(), kGameSounds.size());
}

}  // namespace
}  // namespace sagerun
