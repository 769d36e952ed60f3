#pragma once
// Fuzz targets that touch SDL run it headless, under libFuzzer as under the
// plain driver.

#include <cstdlib>

#define SAGERUN_FUZZ_HEADLESS                                      \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {           \
        setenv("SDL_VIDEODRIVER", "dummy", 0);                     \
        setenv("SDL_AUDIODRIVER", "dummy", 0);                     \
        return 0;                                                  \
    }
