#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "audio/MusicBoxClass.hpp"

namespace sagerun {
namespace {

namespace fs = std::filesystem;

// Every track of the game folder is a module the player can read, with the
// length its use needs: a looped track runs at least 45 s before it repeats,
// a once-only jingle 4 to 10 s.
TEST(MusicFilesTest, EveryTrackLoadsWithItsLength) {
    for (int n = 1; n <= TMusicBox::kTrackCount; ++n) {
        const std::string name = TMusicBox::TrackFileName(n);
        SCOPED_TRACE(name);
        std::ifstream in(fs::path(SAGERUN_GAME_DIR) / "MUSIC" / name, std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ostringstream log;
        openmpt::module mod(bytes, log);
        EXPECT_EQ(mod.get_metadata("title") + ".mo3", name);
        const double seconds = mod.get_duration_seconds();
        if (TMusicBox::PlaysOnce(n)) {
            EXPECT_GE(seconds, 4.0);
            EXPECT_LE(seconds, 10.0);
        } else {
            EXPECT_GE(seconds, 45.0);
            EXPECT_LE(seconds, 240.0);
        }
    }
}

}  // namespace
}  // namespace sagerun
