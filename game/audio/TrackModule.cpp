/*
 * Turns the bytes of a track file into a ready libopenmpt module, read first by ReadTrackFile and
 * then parsed by OpenTrackModule.
 */
#include "audio/TrackModule.hpp"

#include <libopenmpt/libopenmpt.hpp>

#include <ostream>
#include <streambuf>

#include "FileRead.hpp"

namespace sagerun {

namespace {

// libopenmpt's own chatter about a file is not wanted on the console.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

// The module keeps a reference to its log stream, so the stream must outlive each module; the
// buffer is built first because the stream uses it.
std::ostream& QuietLog() {
    static NullBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

}  // namespace

// Defined here because the header only forward-declares openmpt::module, and delete needs the
// complete type.
void TrackModule::Deleter::operator()(openmpt::module* m) const { delete m; }

std::vector<std::uint8_t> ReadTrackFile(const std::filesystem::path& file) {
    return readRegularFile(file, {.maxBytes = kMaxTrackFile, .kind = "music track"});
}

TrackModule OpenTrackModule(const std::vector<std::uint8_t>& bytes, bool playsOnce,
                            int masterGainMillibel) {
    TrackModule track;
    track.module.reset(new openmpt::module(bytes, QuietLog()));
    track.module->set_repeat_count(playsOnce ? 0 : -1);
    track.module->set_render_param(openmpt::module::RENDER_MASTERGAIN_MILLIBEL, masterGainMillibel);
    track.title = track.module->get_metadata("title");
    track.duration = track.module->get_duration_seconds();
    return track;
}

}  // namespace sagerun
