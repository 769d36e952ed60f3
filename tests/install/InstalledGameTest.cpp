// The game installed into a prefix starts from there with a fresh home
// folder, reaches the menu, and writes only under that home folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include "../support/EnvVar.hpp"
#include "GameHarness.hpp"
#include "GamePaths.hpp"
#include "TopicFile.hpp"

using namespace sagerun;
namespace fs = std::filesystem;
using testkit::EnvVar;

namespace {

// The prefix is fixed when the test is compiled. Nothing here installs anything, so the install
// step has to have run before these tests.
const fs::path kPrefix = SAGERUN_TEST_PREFIX;

// Every entry under a folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, long long>> snapshot(const fs::path& root) {
    // Keyed by path, so two snapshots compare with == whatever order the folder is walked in; an
    // entry added, removed, resized or rewritten makes them differ.
    std::map<std::string, std::pair<std::uintmax_t, long long>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Asks about the entry itself and does not follow a link, so links count as size 0, like
        // folders, which have no file size to ask for.
        const auto status = e.symlink_status();
        const std::uintmax_t size = fs::is_regular_file(status) ? e.file_size() : 0;
        // Folders are entered with their times too, so a file created and deleted again below the
        // root usually still shows as a changed folder time.
        files[e.path().string()] = {size, fs::last_write_time(e.path()).time_since_epoch().count()};
    }
    return files;
}

// The member order matters: home is built first because homeVar takes its value from it. The
// process id keeps test processes running side by side apart.
struct FreshHome {
    fs::path home = fs::temp_directory_path() / ("sagerun-home-" + std::to_string(::getpid()));
    EnvVar homeVar{"HOME", home.string()};
    EnvVar xdgVar{"XDG_DATA_HOME", std::nullopt};
    FreshHome() {
        // Tests in one process share the same path, so whatever an earlier one left there has to
        // go first.
        fs::remove_all(home);
        fs::create_directories(home);
    }
    ~FreshHome() { fs::remove_all(home); }
    fs::path data() const { return home / ".local/share/sagerun"; }
};

}  // namespace

TEST(InstalledGame, TheInstallHoldsTheProgramsTheDataAndTheDesktopFiles) {
    for (const char* f :
         {"bin/sagerun", "share/sagerun/Data-G", "share/sagerun/Data-S",
          "share/sagerun/INSTALLED", "share/sagerun/SAVE/RandomAllList.dat",
          "share/sagerun/DATA/Menu.dat",
          "share/sagerun/DATA/DEFTOPIC/Countries in Europe.lsd",
          "share/applications/net.sagerun.Sagerun.desktop",
          "share/applications/net.sagerun.Quillbox.desktop",
          "share/metainfo/net.sagerun.Sagerun.metainfo.xml",
          "share/icons/hicolor/scalable/apps/net.sagerun.Sagerun.svg",
          "share/icons/hicolor/16x16/apps/net.sagerun.Sagerun.png",
          "share/icons/hicolor/256x256/apps/net.sagerun.Quillbox.png"})
        EXPECT_TRUE(fs::is_regular_file(kPrefix / f)) << f;
    if (SAGERUN_WITH_QUILLBOX) {  // a build may leave Quillbox out (the sanitizer run does)
        for (const char* f : {"bin/quillbox", "share/sagerun/TOPIC/Letters-G"})
            EXPECT_TRUE(fs::is_regular_file(kPrefix / f)) << f;
        // The game starts Quillbox from its game folder's TOPIC/.
        EXPECT_TRUE(fs::is_symlink(kPrefix / "share/sagerun/TOPIC/Quillbox"));
        // Both sides are resolved to the real file, so the link may be relative or absolute as
        // long as it ends at the installed program.
        EXPECT_EQ(fs::canonical(kPrefix / "share/sagerun/TOPIC/Quillbox"),
                  fs::canonical(kPrefix / "bin/quillbox"));
    }
    // Nothing a player writes is installed.
    for (const char* f : {"Names.dat", "Options.dat", "Career.hsd"})
        EXPECT_FALSE(fs::exists(kPrefix / "share/sagerun" / f)) << f;
    // Paths compare by their spelling, so a result such as bin/../share/sagerun would fail
    // although it names the same folder.
    EXPECT_EQ(locateGameFolder(kPrefix / "bin"), kPrefix / "share/sagerun");
}

TEST(InstalledGame, ReachesTheMenuAndWritesOnlyUnderHome) {
    // Declared before the game and outside its block: HOME is set before the game starts, and the
    // folder is removed only after the game is gone.
    FreshHome home;
    const auto before = snapshot(kPrefix);
    {
        HarnessOptions o;
        o.SourceFolder = locateGameFolder(kPrefix / "bin");
        o.InPlace = true;
        GameHarness game(o);
        ASSERT_EQ(game.StartupError(), "");
        // A first start: the player is named, then the menu.
        ASSERT_TRUE(game.RunUntilScene(gsAddPlayer));
        game.Type("pat");
        game.KeyDown(SDLK_RETURN);
        EXPECT_EQ(game.Scene(), gsMenu);
        game.Step(10);
        EXPECT_TRUE(game.Messages().Errors.empty());
        // A round picks a phrase of an installed topic and remembers it.
        game.StartRound();
        EXPECT_TRUE(game.Messages().Errors.empty());
        EXPECT_EQ(game.Form().Folders.save, home.data() / "SAVE");
        EXPECT_EQ(game.Form().Folders.myTopics, home.data() / "TOPIC");
    }
    // Compared after the block has destroyed the harness, so anything written while the game shuts
    // down is caught as well.
    EXPECT_EQ(snapshot(kPrefix), before) << "the installed folder changed";
    EXPECT_TRUE(fs::is_regular_file(home.data() / "SAVE/RandomAllList.dat"));
    EXPECT_TRUE(fs::is_directory(home.data() / "TOPIC"));
    for (const char* f : {"Names.dat", "Options.dat", "Career.hsd", "1Player.hsd", "VsComp.hsd"})
        EXPECT_TRUE(fs::is_regular_file(home.data() / f)) << f;
    // The same topic file is also in the installed folder; the one checked here is the player's
    // own under the home folder.
    EXPECT_EQ(fs::file_size(home.data() / "DATA/DEFTOPIC/Countries in Europe.lsd"), kTopicFileSize);
}

TEST(InstalledGame, TheInstalledProgramRunsAndEndsOnTerminate) {
    FreshHome home;
    // Taken before the fork, so nothing the program does at its start can slip into the first
    // picture.
    const auto before = snapshot(kPrefix);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test: execl replaces it, and if that fails _exit leaves
    // without running destructors, which would delete the home folder the parent still uses.
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::chdir(home.home.c_str());
        // Used after the change of folder, so a relative prefix would be looked up below the home
        // folder.
        const std::string program = (kPrefix / "bin/sagerun").string();
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Give it time to start, then end it as a logout would.
    int status = 0;
    pid_t done = 0;
    // Up to 30 waits of 100 ms, three seconds in all. With WNOHANG, waitpid gives 0 while the
    // child runs, so any other result ends the loop early.
    for (int i = 0; i < 30 && done == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = ::waitpid(child, &status, WNOHANG);
    }
    ASSERT_EQ(done, 0) << "the game ended by itself, status " << status;
    ::kill(child, SIGTERM);
    // Up to ten seconds for the game to end; done is still 0 here, or the assertion above would
    // have left the test.
    for (int i = 0; i < 100 && done == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = ::waitpid(child, &status, WNOHANG);
    }
    // SIGKILL cannot be caught, so the blocking waitpid returns and no child is left behind.
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the game did not end on SIGTERM";
    }
    // A process that simply dies of SIGTERM does not count as exited, so the game has to catch the
    // signal and return 0 itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(snapshot(kPrefix), before) << "the installed folder changed";
    EXPECT_TRUE(fs::is_directory(home.data() / "SAVE"));
    EXPECT_EQ(fs::directory_iterator(home.home)->path().filename(), ".local");
    // The options and the tables are kept; nobody was named, so no list.
    EXPECT_EQ(fs::file_size(home.data() / "Options.dat"), 16u);
    EXPECT_EQ(fs::file_size(home.data() / "VsComp.hsd"), 2080u);
    EXPECT_FALSE(fs::exists(home.data() / "Names.dat"));
}
