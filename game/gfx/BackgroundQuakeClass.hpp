#pragma once
// The shaking of the round's background after an explosion: a new random
// offset in each frame for 850 ms of game time.

#include "RandomSource.hpp"

namespace sagerun {

class TBackgroundQuake {
public:
    explicit TBackgroundQuake(RandomSource& random) : random_(random) {}

    int DXTimerInterval = 33;
    int OffsetX = 0, OffsetY = 0;
    bool Shaking = false;
    int ShakeTime = 0;

    void Start() {
        ShakeTime = 0;
        Shaking = true;
    }
    void Stop() {
        OffsetX = OffsetY = 0;
        Shaking = false;
    }
    void Step() {
        if (!Shaking) return;
        OffsetX = random_.RandInt(5) - random_.RandInt(4);
        OffsetY = random_.RandInt(5) - random_.RandInt(4);
        ShakeTime += DXTimerInterval;
        if (ShakeTime >= 850) {
            OffsetX = OffsetY = 0;
            ShakeTime = 0;
            Shaking = false;
        }
    }

private:
    RandomSource& random_;
};

}  // namespace sagerun
