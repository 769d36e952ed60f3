#pragma once
// A sound of the catalogue is a RIFF WAVE file of PCM samples. Its sizes are
// checked against the bytes it really has before the mixer sees it: the
// mixer's reader believes the data chunk's 4-byte length and allocates that
// much, so one damaged byte could ask for gigabytes.

#include <cstdint>
#include <span>
#include <stdexcept>

namespace sagerun {

class WaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WaveInfo {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::uint32_t dataBytes = 0;
};

// The most sample data a sound may hold (about three minutes of CD sound).
inline constexpr std::uint32_t kMaxWaveData = 32u * 1024 * 1024;

// "RIFF" with a size within the bytes, "WAVE", then chunks within it: one
// "fmt " of PCM (8 or 16 bits, 1 or 2 channels, 8000..96000 Hz, consistent
// block size and byte rate) before one non-empty "data" of whole sample
// frames; every chunk, also after the data, lies within the RIFF size.
// Throws WaveError saying what is wrong.
WaveInfo checkWave(std::span<const std::uint8_t> bytes);

}  // namespace sagerun
