// The sound catalogue "Data-S" as the game loads it: the container, then every
// sound checked and handed to the mixer (opened on SDL's dummy audio driver).
// A damaged file must end in a CatalogueError, never in a crash or in the
// mixer asking for more memory than the item holds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../Headless.hpp"
#include "CatalogueFile.hpp"
#include "audio/AudioDevice.hpp"
#include "audio/SFXPlayerClass.hpp"

using namespace sagerun;

SAGERUN_FUZZ_HEADLESS

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static AudioDevice* device = [] {
        auto* d = new AudioDevice;
        d->Open();
        return d;
    }();
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        TSFXPlayer player(device);
        player.LoadFromItems(parseSoundCatalogue(bytes, "Data-S"), "Data-S");
    } catch (const CatalogueError&) {
    }
    return 0;
}
