// Reading files the game did not write: only regular files, never more than
// the cap, and never a wait for a FIFO's writer.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FaultText.hpp"
#include "FileRead.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

struct Folder {
    // The process id in the name keeps test processes running at the same time apart; clearing
    // first drops what an earlier process with the same id left behind.
    Folder() : path(fs::temp_directory_path() / ("sagerun-fileread-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Only a FileError becomes text; any other exception escapes and fails the test. An empty result
// means the read succeeded.
std::string ErrorOf(const fs::path& file, ReadLimits limits) {
    return FaultText<FileError>([&] { readRegularFile(file, limits); });
}

}  // namespace

TEST(FileRead, OnlyRegularFilesWithinTheCap) {
    Folder dir;
    Write(dir.path / "ten", "0123456789");
    // Nobody ever writes to this FIFO, so an ordinary blocking open for reading would hang here.
    ASSERT_EQ(mkfifo((dir.path / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir.path / "folder");
    fs::create_symlink("/dev/zero", dir.path / "zero");
    fs::create_symlink(dir.path / "ten", dir.path / "link");

    struct Case {
        const char* file;
        ReadLimits limits;
        const char* fault;  // empty: read fine
    };
    // The cap is inclusive: the ten bytes pass at 10 and fail at 9. The "zero" row turns
    // refuseLarger off, so its refusal must come from the file's type, not its size.
    const Case cases[] = {
        {"ten", {.maxBytes = 10}, ""},
        {"ten", {.maxBytes = 9}, "too large"},
        {"missing", {.maxBytes = 10}, "No such file"},
        {"fifo", {.maxBytes = 10}, "not a regular file"},
        {"folder", {.maxBytes = 10}, "not a regular file"},
        {"zero", {.maxBytes = 10, .refuseLarger = false}, "not a regular file"},
        {"link", {.maxBytes = 10}, ""},
        {"link", {.maxBytes = 10, .followLinks = false}, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string error = ErrorOf(dir.path / c.file, c.limits);
        if (*c.fault == '\0') {
            EXPECT_EQ(error, "");
        } else {
            // Substring matches leave the rest of the message free, but it must give the reason
            // and name the file.
            EXPECT_NE(error.find(c.fault), std::string::npos) << error;
            EXPECT_NE(error.find(c.file), std::string::npos) << error;
        }
    }
    try {
        readRegularFile(dir.path / "fifo", {.maxBytes = 10});
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), dir.path / "fifo");
    }
    // With refuseLarger off the cap cuts instead of failing: 4 of the 10 bytes come back, from the
    // start.
    const auto head = readRegularFile(dir.path / "ten", {.maxBytes = 4, .refuseLarger = false});
    EXPECT_EQ(std::string(head.begin(), head.end()), "0123");
    const auto all = readRegularFile(dir.path / "link", {.maxBytes = 100});
    EXPECT_EQ(std::string(all.begin(), all.end()), "0123456789");
    // Links are followed here: "link" ends at a regular file, "zero" at a device.
    EXPECT_TRUE(isRegularFile(dir.path / "link"));
    EXPECT_FALSE(isRegularFile(dir.path / "fifo"));
    EXPECT_FALSE(isRegularFile(dir.path / "zero"));
}
