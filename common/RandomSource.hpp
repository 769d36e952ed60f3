#pragma once
// The one random generator of the game. Everything random goes through
// RandInt, so tests can seed it (or replace the engine) and replay a game.

#include <cstdint>
#include <random>

namespace sagerun {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }

    // A uniform integer 0..n-1; RandInt(0) (and any n below 1) is 0.
    int RandInt(int n) {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace sagerun
