#pragma once
// The player's settings as the main form applies them. The options file that
// keeps them between games is read and written by the options screen's code.

#include <cstdint>

namespace sagerun {

struct TGameOptions {
    bool Sound = true;
    bool Music = true;
    int SFXVolume = 6;    // slider position 1..7
    int MusicVolume = 4;  // slider position 1..7
    bool FullScreen = true;
    std::uint8_t PlayerIndex = 1;
};

}  // namespace sagerun
