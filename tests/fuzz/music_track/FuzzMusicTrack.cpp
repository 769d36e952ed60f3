// A music track file: opened as the music box opens it (title, duration, loop
// or once) and a moment of it rendered. Anything that is not a module must
// end in an exception from the decoder.

#include <libopenmpt/libopenmpt.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "audio/TrackModule.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTrackFile) return 0;
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        for (bool once : {false, true}) {
            TrackModule track = OpenTrackModule(bytes, once, 400);
            std::vector<float> buffer(2 * 1024);
            for (int i = 0; i < 4; ++i)
                if (track.module->read_interleaved_stereo(44100, 1024, buffer.data()) == 0) break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
