// The real `sagerun` program, started on copies of the built game folder that
// are damaged one way each. Whatever is damaged, the game either reaches its
// menu or ends with status 1 and a message naming what is wrong; it never
// hangs, never stands still on the splash, and (in the sanitizer build) never
// makes a sanitizer report. The time limit only guards against a hang.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "GameHarness.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr auto kHangGuard = std::chrono::seconds(30);

Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& file) {
    const Bytes b = ReadBytes(file);
    return std::string(b.begin(), b.end());
}

// Large files of the private folder are links to the build's own files: a
// damaged file always replaces the link, never writes through it.
void Replace(const fs::path& file, const Bytes& bytes) {
    fs::remove(file);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void MakeFifo(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << std::strerror(errno);
}

void LinkTo(const fs::path& file, const fs::path& target) {
    fs::remove(file);
    fs::create_symlink(target, file);
}

std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

// Where the first item's data starts in a catalogue: after the magic, the
// count, the name and `fields` bytes of the item's fields and its length.
std::size_t FirstItemData(const Bytes& b, std::size_t fields) { return 12 + 1 + b[12] + fields + 4; }

// One changed byte: the first chunk after the header of the first picture of
// "Data-G" gets a length that runs past its item.
void ChunkRunsPastItem(const fs::path& folder) {
    Bytes b = ReadBytes(folder / "Data-G");
    const std::size_t png = FirstItemData(b, 12);
    const std::size_t chunk = png + 8 + 25;  // signature, IHDR
    b[chunk + 1] = 0x7F;
    Replace(folder / "Data-G", b);
}

// The first sound of "Data-S" says its samples take 2 GB.
void SoundAsksForTwoGigabytes(const fs::path& folder) {
    Bytes b = ReadBytes(folder / "Data-S");
    const std::size_t wav = FirstItemData(b, 3);
    const std::uint32_t wavLength = Le32(b, wav - 4);
    for (std::size_t at = wav + 12; at + 8 <= wav + wavLength; at += 8 + Le32(b, at + 4)) {
        if (std::memcmp(&b[at], "data", 4) == 0) {
            b[at + 4] = 0xF0;
            b[at + 5] = 0xFF;
            b[at + 6] = 0xFF;
            b[at + 7] = 0x7F;
            break;
        }
    }
    Replace(folder / "Data-S", b);
}

void CutShort(const fs::path& file, std::size_t size) {
    Bytes b = ReadBytes(file);
    b.resize(size);
    Replace(file, b);
}

Bytes Garbage() {
    Bytes b(3000);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(i * 131 + 7);
    return b;
}

// A tiny Windows bitmap: a format the image library knows and the game does not ship.
Bytes Bitmap() {
    Bytes b = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,
               1, 0, 24, 0};
    b.resize(70, 0);
    return b;
}

struct GameRun {
    bool finished = false;
    int status = -1;
    std::string out, err;
};

GameRun RunGame(const fs::path& folder) {
    const fs::path outFile = folder / "stdout.txt", errFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string program = (folder / "sagerun").string();
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    if (rc != 0) {
        run.err = std::string("cannot start the game: ") + std::strerror(rc);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.out = ReadText(outFile);
            run.err = ReadText(errFile);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.finished = true;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadText(outFile);
    run.err = ReadText(errFile);
    return run;
}

enum class Outcome { Menu, Refused };

struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    Outcome outcome;
    // Texts standard error must hold (the message box's text is written there too).
    std::vector<std::string> said;
};

}  // namespace

TEST(DamagedGameFolder, EndsInTheMenuOrAClearMessageNeverAHang) {
    setenv("SAGERUN_EXIT_AT_MENU", "1", 1);
    const Case cases[] = {
        {"nothing damaged", [](const fs::path&) {}, Outcome::Menu, {}},
        {"no image catalogue", [](const fs::path& f) { fs::remove(f / "Data-G"); },
         Outcome::Refused, {"Data-G", "cannot open"}},
        {"no sound catalogue", [](const fs::path& f) { fs::remove(f / "Data-S"); },
         Outcome::Refused, {"Data-S", "cannot open"}},
        {"image catalogue is a FIFO", [](const fs::path& f) { MakeFifo(f / "Data-G"); },
         Outcome::Refused, {"Data-G", "not a regular file"}},
        {"image catalogue is a folder",
         [](const fs::path& f) {
             fs::remove(f / "Data-G");
             fs::create_directory(f / "Data-G");
         },
         Outcome::Refused, {"Data-G", "not a regular file"}},
        {"sound catalogue links to an endless device",
         [](const fs::path& f) { LinkTo(f / "Data-S", "/dev/zero"); }, Outcome::Refused,
         {"Data-S", "not a regular file"}},
        {"one byte: a PNG chunk runs past its item", ChunkRunsPastItem, Outcome::Refused,
         {"Data-G", "damaged picture in item", "runs past"}},
        {"image catalogue cut short", [](const fs::path& f) { CutShort(f / "Data-G", 100000); },
         Outcome::Refused, {"Data-G", "truncated"}},
        {"a sound asks for 2 GB", SoundAsksForTwoGigabytes, Outcome::Refused,
         {"Data-S: sound", "damaged"}},
        {"no menu picture", [](const fs::path& f) { fs::remove(f / "DATA" / "Menu.dat"); },
         Outcome::Menu, {"Menu.dat"}},
        {"menu picture is not a picture",
         [](const fs::path& f) { Replace(f / "DATA" / "Menu.dat", Garbage()); }, Outcome::Menu,
         {"Menu.dat", "not a JPEG or PNG picture"}},
        {"menu picture is a bitmap",
         [](const fs::path& f) { Replace(f / "DATA" / "Menu.dat", Bitmap()); }, Outcome::Menu,
         {"Menu.dat", "not a JPEG or PNG picture"}},
        {"menu picture cut short",
         [](const fs::path& f) { CutShort(f / "DATA" / "Menu.dat", 5000); }, Outcome::Menu,
         {"Menu.dat", "damaged"}},
        {"menu picture is a FIFO", [](const fs::path& f) { MakeFifo(f / "DATA" / "Menu.dat"); },
         Outcome::Menu, {"Menu.dat", "not a regular file"}},
        {"a music track is a FIFO", [](const fs::path& f) { MakeFifo(f / "MUSIC" / "Menu.mo3"); },
         Outcome::Menu, {"Menu.mo3", "not a regular file"}},
        {"a music track links to an endless device",
         [](const fs::path& f) { LinkTo(f / "MUSIC" / "Game1.mo3", "/dev/zero"); }, Outcome::Menu,
         {"Game1.mo3", "not a regular file"}},
        {"a music track is not music",
         [](const fs::path& f) { Replace(f / "MUSIC" / "Story.mo3", Garbage()); }, Outcome::Menu,
         {"Story.mo3", "cannot be read"}},
        {"the distributor's logos are damaged",
         [](const fs::path& f) {
             Replace(f / "fsdata" / "logo_na.png", Garbage());
             Replace(f / "fsdata" / "logo_a.png", Bitmap());
         },
         Outcome::Menu, {"logo_na.png"}},
        {"the narration links to an endless device",
         [](const fs::path& f) { LinkTo(f / "DATA" / "NARRATION" / "Balloon.nar", "/dev/zero"); },
         Outcome::Menu, {"Balloon.nar", "not a regular file"}},
        {"the narration cut short",
         [](const fs::path& f) { CutShort(f / "DATA" / "NARRATION" / "Balloon.nar", 876); },
         Outcome::Menu, {"Balloon.nar", "too short"}},
        {"a font is a FIFO",
         [](const fs::path& f) { MakeFifo(f / "fonts" / "LiberationSans-Regular.ttf"); },
         Outcome::Menu, {}},
        {"a damaged splash picture",
         [](const fs::path& f) { Replace(f / "fsdata" / "splash2.jpg", Garbage()); },
         Outcome::Refused, {"splash2.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = sagerun::MakePrivateGameFolder(SAGERUN_GAME_DIR);
        // The game finds its folder from its own program file, so the folder
        // gets the program itself, not a link to it.
        fs::remove(folder / "sagerun");
        std::error_code ec;
        fs::create_hard_link(fs::path(SAGERUN_GAME_DIR) / "sagerun", folder / "sagerun", ec);
        if (ec) fs::copy_file(fs::path(SAGERUN_GAME_DIR) / "sagerun", folder / "sagerun");
        c.damage(folder);

        const GameRun run = RunGame(folder);
        ASSERT_TRUE(run.finished) << "still running after the time limit\n" << run.err;
        if (c.outcome == Outcome::Menu) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find("sagerun: menu reached"), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_EQ(run.out.find("menu reached"), std::string::npos);
        }
        for (const std::string& text : c.said)
            EXPECT_NE(run.err.find(text), std::string::npos) << "no \"" << text << "\" in:\n" << run.err;
        for (const char* report : {"Sanitizer", "runtime error:"})
            EXPECT_EQ(run.err.find(report), std::string::npos) << run.err;
        fs::remove_all(folder, ec);
    }
}
