#include "GamePaths.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "AtomicFile.hpp"
#include "FileRead.hpp"

#ifndef SAGERUN_DATA_FROM_BIN
#define SAGERUN_DATA_FROM_BIN "../share/sagerun"
#endif

namespace sagerun {

namespace fs = std::filesystem;

namespace {

bool holdsCatalogue(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "Data-G", ec);
}

// Creates `folder` and its missing parents with mode 0700.
void makeFolder(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return;
    makeFolder(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

// The installation's SAVE/ holds small files only; a file that is not a
// regular file (a FIFO put there) or is larger is not read.
constexpr std::size_t kMaxSaveFile = 1 << 20;

std::optional<std::string> fileText(const fs::path& file) {
    try {
        const auto bytes = readRegularFile(file, {.maxBytes = kMaxSaveFile, .followLinks = false});
        return std::string(bytes.begin(), bytes.end());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// The installation's own files of SAVE/ (the default random topic list) are
// copied into the player's SAVE/, and refreshed when the installation's
// differ. The player's own files there have other names.
void copyInstalledSaveFiles(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const fs::path target = to / it->path().filename();
        const std::optional<std::string> bytes = fileText(it->path());
        if (!bytes) continue;
        // The player's copy is read the same careful way; a copy that is
        // not a regular file is left alone.
        if (fs::exists(target, ec) || fs::is_symlink(target, ec)) {
            const std::optional<std::string> copy = fileText(target);
            if (!copy || *copy == *bytes) continue;
        }
        try {
            writeFileAtomically(target, *bytes);
        } catch (const FileError&) {
            // The player's folder cannot be written: the game says so at its
            // first real write.
        }
    }
}

}  // namespace

fs::path executableFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    return exe.parent_path();
}

fs::path locateGameFolder(const fs::path& programFolder) {
    if (holdsCatalogue(programFolder)) return programFolder;
    const fs::path installed = (programFolder / SAGERUN_DATA_FROM_BIN).lexically_normal();
    if (holdsCatalogue(installed)) return installed;
    return programFolder;
}

fs::path gameFolderFromQuillbox(const fs::path& quillboxFolder) {
    if (holdsCatalogue(quillboxFolder.parent_path())) return quillboxFolder.parent_path();
    const fs::path installed = locateGameFolder(quillboxFolder);
    return installed == quillboxFolder ? quillboxFolder.parent_path() : installed;
}

fs::path quillboxResourceFolder(const fs::path& quillboxFolder) {
    std::error_code ec;
    if (fs::exists(quillboxFolder / "Letters-G", ec)) return quillboxFolder;
    const fs::path game = gameFolderFromQuillbox(quillboxFolder);
    if (game == quillboxFolder.parent_path()) return quillboxFolder;
    return game / "TOPIC";
}

bool isInstalledGameFolder(const fs::path& gameFolder) {
    std::error_code ec;
    if (fs::exists(gameFolder / std::string(kInstalledMarker), ec)) return true;
    return ::access(gameFolder.c_str(), W_OK) != 0 && errno != ENOENT;
}

fs::path userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "sagerun";
    const char* home = std::getenv("HOME");
    std::string homeFolder = home && *home ? home : "";
    if (homeFolder.empty()) {
        std::vector<char> buffer(16384);
        struct passwd pw {};
        struct passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found)
            homeFolder = found->pw_dir;
    }
    if (homeFolder.empty()) homeFolder = "/tmp";
    return fs::path(homeFolder) / ".local" / "share" / "sagerun";
}

fs::path writablePath(const fs::path& gameFolder, const fs::path& relative) {
    if (!isInstalledGameFolder(gameFolder)) return gameFolder / relative;
    const fs::path path = userDataFolder() / relative;
    makeFolder(path.parent_path());
    return path;
}

fs::path usageMarksFile(const fs::path& topicFile) {
    // A topic lies at most three folders below its game folder (DATA/DEFTOPIC/).
    fs::path folder = topicFile.parent_path();
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
        if (!holdsCatalogue(folder)) continue;
        if (!isInstalledGameFolder(folder)) return topicFile;
        return writablePath(folder, topicFile.lexically_relative(folder));
    }
    return topicFile;
}

GameFolders gameFolders(const fs::path& folder) {
    const fs::path gameFolder = locateGameFolder(folder);
    GameFolders f;
    f.game = gameFolder;
    f.data = gameFolder / "DATA";
    f.defTopics = f.data / "DEFTOPIC";
    f.miscTopics = f.data / "MISCTOPIC";
    f.narration = f.data / "NARRATION";
    f.music = gameFolder / "MUSIC";
    f.save = writablePath(gameFolder, "SAVE");
    f.myTopics = writablePath(gameFolder, "TOPIC");
    f.fsData = gameFolder / "fsdata";
    f.fsCommand = gameFolder / "fscommand";
    if (f.save != gameFolder / "SAVE") {
        makeFolder(f.save);
        makeFolder(f.myTopics);
        copyInstalledSaveFiles(gameFolder / "SAVE", f.save);
    }
    return f;
}

}  // namespace sagerun
