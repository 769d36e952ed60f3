#pragma once
// One music track: the bytes of its file, read with a cap and only from a
// regular file (a FIFO would stop the start-up, a link to an endless device
// would fill the memory), decoded by libopenmpt.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace openmpt {
class module;
}

namespace sagerun {

struct TrackModule {
    struct Deleter {
        void operator()(openmpt::module* m) const;
    };
    std::unique_ptr<openmpt::module, Deleter> module;
    std::string title;      // the module's own title
    double duration = 0.0;  // seconds until its end or its loop
};

// The largest track file read (the game's tracks are well below 1 MB).
inline constexpr std::size_t kMaxTrackFile = 32u * 1024 * 1024;

// The bytes of a track file. Throws FileError naming the file.
std::vector<std::uint8_t> ReadTrackFile(const std::filesystem::path& file);

// The module of the bytes, set to loop for ever or to play once, at the
// game's output gain. Throws std::exception when the bytes are not a module.
TrackModule OpenTrackModule(const std::vector<std::uint8_t>& bytes, bool playsOnce,
                            int masterGainMillibel);

}  // namespace sagerun
