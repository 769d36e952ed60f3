// The sizes inside a sound are checked against its bytes before the mixer
// sees them: every sound of the build passes, damaged ones are refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../audio/WavBytes.hpp"
#include "CatalogueFile.hpp"
#include "FaultText.hpp"
#include "WaveCheck.hpp"

using namespace sagerun;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Little-endian, as RIFF stores numbers, and written over existing bytes: at + 4 must not exceed
// the size. 0x7FFFFFF0 becomes F0 FF FF 7F.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}
void Set16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

std::string Fault(const Bytes& b) {
    return FaultText<WaveError>([&] { checkWave(b); });
}

}  // namespace

TEST(WaveCheck, EverySoundOfTheBuildPasses) {
    const auto sounds = readSoundCatalogue(std::filesystem::path(SAGERUN_GAME_DIR) / "Data-S");
    // An empty catalogue would let the loop pass without checking a sound.
    ASSERT_FALSE(sounds.empty());
    for (const SoundItemData& item : sounds) EXPECT_EQ(Fault(item.wav), "") << item.name;
}

TEST(WaveCheck, DamagedSoundsAreRefused) {
    // SilentWav: RIFF(0) size(4) WAVE(8) "fmt "(12) 16(16) format(20) channels(22)
    // rate(24) byte rate(28) block(32) bits(34) "data"(36) size(40) samples(44)
    const Bytes good = sagerun::testing::SilentWav(0.01);
    const WaveInfo info = checkWave(good);
    EXPECT_EQ(info.rate, 44100);
    // Confirms the 44-byte header that the fixed offsets in the cases rely on.
    EXPECT_EQ(info.dataBytes, good.size() - 44);

    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* fault;
    };
    // Each case changes as little as it can, so that one rule is hit. One byte past the end is the
    // smallest overrun, and renaming "fmt " to "junk" leaves the data chunk with no format before
    // it. The cut to 30 bytes keeps the old RIFF size, which is why that is the fault expected.
    const Case cases[] = {
        // The fault found at start-up: a data size of 2 GB in a small item.
        {"data asks for 2 GB", [](Bytes& b) { Set32(b, 40, 0x7FFFFFF0); }, "runs past the end"},
        {"data one byte past", [](Bytes& b) { Set32(b, 40, std::uint32_t(b.size() - 44 + 1)); },
         "runs past the end"},
        {"RIFF size past the end", [](Bytes& b) { Set32(b, 4, 0xFFFFFFF0); }, "RIFF size"},
        {"not PCM", [](Bytes& b) { Set16(b, 20, 3); }, "not PCM"},
        {"no channels", [](Bytes& b) { Set16(b, 22, 0); }, "channel count"},
        {"24-bit", [](Bytes& b) { Set16(b, 34, 24); }, "sample size"},
        {"1000 Hz", [](Bytes& b) { Set32(b, 24, 1000); }, "sample rate"},
        {"wrong block size", [](Bytes& b) { Set16(b, 32, 4); }, "inconsistent"},
        {"half a sample", [](Bytes& b) { Set32(b, 40, 3); }, "partial frame"},
        {"no samples", [](Bytes& b) { Set32(b, 40, 0); }, "no sample data"},
        {"data before format", [](Bytes& b) { std::memcpy(&b[12], "junk", 4); }, "before the format"},
        {"not RIFF", [](Bytes& b) { std::memcpy(&b[0], "RIFX", 4); }, "not a RIFF"},
        {"chunk after the data runs past",
         [](Bytes& b) {
             // A chunk header alone, claiming 0xFFFF (65535) bytes with none behind it.
             const Bytes tail = {'L', 'I', 'S', 'T', 0xFF, 0xFF, 0, 0};
             b.insert(b.end(), tail.begin(), tail.end());
             // The RIFF size leaves out its own first 8 bytes. It is raised to cover the new
             // chunk, so that the RIFF size agrees with the file and the chunk's length is the
             // only thing wrong.
             Set32(b, 4, std::uint32_t(b.size() - 8));
         },
         "runs past the end"},
        {"cut short", [](Bytes& b) { b.resize(30); }, "RIFF size"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, or the damage would add up from one to the next.
        Bytes b = good;
        c.damage(b);
        const std::string fault = Fault(b);
        // A sound that passes gives an empty text and fails here, as does one refused for a
        // different reason.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}
