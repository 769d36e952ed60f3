/*
 * Walks the chunks of a RIFF WAVE sound in memory and returns its sample format and the size of
 * its sample data. The format chunk must come first, since it sets the blockAlign that the data
 * chunk is measured against. Chunks of other types are skipped once their length has been checked.
 */
#include "WaveCheck.hpp"

#include <cstring>
#include <string>

namespace sagerun {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint32_t le16(const std::uint8_t* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }

[[noreturn]] void fail(const std::string& what) { throw WaveError(what); }

}  // namespace

WaveInfo checkWave(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* b = bytes.data();
    if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        fail("not a RIFF WAVE sound");
    // The stored size leaves out the first 8 bytes. In 64 bits even 0xFFFFFFFF plus 8 does not
    // wrap.
    const std::uint64_t end = std::uint64_t(le32(b + 4)) + 8;
    if (end > bytes.size()) fail("RIFF size runs past the end of the sound");
    WaveInfo info;
    bool haveFormat = false;
    std::uint32_t blockAlign = 0;
    std::uint64_t pos = 12;
    while (pos + 8 <= end) {
        const std::uint8_t* head = b + pos;
        const std::uint32_t length = le32(head + 4);
        // The loop condition guarantees 8 bytes before end, so the subtraction cannot wrap.
        if (length > end - pos - 8) fail("a chunk runs past the end of the sound");
        const std::uint8_t* data = head + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (haveFormat) fail("two format chunks");
            if (length < 16) fail("format chunk too short");
            if (le16(data) != 1) fail("not PCM samples");
            info.channels = int(le16(data + 2));
            info.rate = int(le32(data + 4));
            info.bits = int(le16(data + 14));
            blockAlign = le16(data + 12);
            if (info.channels < 1 || info.channels > 2) fail("unsupported channel count");
            // A stored rate above the int range turns negative in the cast and is refused here as
            // well.
            if (info.rate < 8000 || info.rate > 96000) fail("unsupported sample rate");
            if (info.bits != 8 && info.bits != 16) fail("unsupported sample size");
            // For 16-bit stereo at 44100 Hz the block is 2 * 16 / 8 = 4 bytes and the byte rate
            // 176400.
            if (blockAlign != std::uint32_t(info.channels * info.bits / 8) ||
                le32(data + 8) != std::uint32_t(info.rate) * blockAlign)
                fail("inconsistent format chunk");
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat) fail("sample data before the format chunk");
            if (length == 0) fail("no sample data");
            if (length > kMaxWaveData) fail("too much sample data");
            // blockAlign is at least 1 here, because haveFormat is set only after the format
            // checks.
            if (length % blockAlign != 0) fail("sample data of a partial frame");
            // Empty data was refused above, so a nonzero dataBytes shows that a data chunk has
            // been seen.
            if (info.dataBytes != 0) fail("two sample data chunks");
            info.dataBytes = length;
        }
        // Chunks are padded to an even length: 5 bytes of content take 8 + 5 + 1 = 14.
        pos += 8 + std::uint64_t(length) + (length & 1);
    }
    if (!haveFormat) fail("no format chunk");
    if (info.dataBytes == 0) fail("no sample data chunk");
    return info;
}

}  // namespace sagerun
