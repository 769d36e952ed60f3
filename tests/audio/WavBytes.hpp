#pragma once
// Small in-memory WAV files for the player tests.

#include <cstdint>
#include <vector>

namespace sagerun::testing {

// A mono 16-bit 44.1 kHz RIFF WAVE file of `seconds` of silence.
inline std::vector<std::uint8_t> SilentWav(double seconds) {
    const std::uint32_t rate = 44100;
    const std::uint32_t samples = std::uint32_t(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> w;
    w.reserve(44 + dataBytes);
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) w.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    w.resize(w.size() + dataBytes, 0);
    return w;
}

}  // namespace sagerun::testing
