// Fuzz entry for the options reader ("Options.dat").

#include <cstdint>
#include <cstdlib>

#include "records/GameOptionsClass.hpp"

// Decodes any bytes as options, aborts when a volume is out of range, then encodes the result and
// requires a fault-free decode with the same fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagerun;
    const OptionsDecode d = decodeOptions({data, size});
    // The first decode's Fault is not looked at: even input the reader faults must leave usable
    // options, so the checks run for every input.
    const TGameOptions& o = d.Options;
    // The volumes the game applies are always slider positions.
    if (o.SFXVolume < 1 || o.SFXVolume > kVolumePositions) std::abort();
    if (o.MusicVolume < 1 || o.MusicVolume > kVolumePositions) std::abort();
    const auto bytes = encodeOptions(o);
    const OptionsDecode again = decodeOptions(bytes);
    if (!again.Fault.empty()) std::abort();
    if (again.Options.Sound != o.Sound || again.Options.Music != o.Music ||
        again.Options.SFXVolume != o.SFXVolume || again.Options.MusicVolume != o.MusicVolume ||
        again.Options.FullScreen != o.FullScreen || again.Options.PlayerIndex != o.PlayerIndex ||
        again.Options.Padding != o.Padding)
        std::abort();
    return 0;
}
