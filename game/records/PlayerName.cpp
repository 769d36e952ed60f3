/*
 * Decides which names count as player keys and turns a key into a file path inside the save
 * folder. Deletion goes through playerFile first, so an invalid name never reaches the file
 * system, and then works relative to the opened folder.
 */
#include "records/PlayerName.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sagerun {

bool isPlayerNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

std::string normalisePlayerName(std::string_view typed) {
    // The cut counts bytes and comes before the upper-casing; spaces are kept as typed.
    std::string name(typed.substr(0, kPlayerNameMax));
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

bool isValidPlayerName(std::string_view name) {
    if (name.empty() || name.size() > kPlayerNameMax) return false;
    bool printed = false;
    for (char c : name) {
        if (!isPlayerNameChar(c)) return false;
        printed = printed || c != ' ';
    }
    return printed;
}

std::optional<std::filesystem::path> playerFile(const std::filesystem::path& saveFolder,
                                                std::string_view name, std::string_view suffix) {
    if (!isValidPlayerName(name)) return std::nullopt;
    const std::string fileName = std::string(name) + std::string(suffix);
    // saveFolder needs to come without a trailing slash: parent_path() drops it and the comparison
    // below would refuse the file. A suffix of "/x" is refused because filename() is then just
    // "x".
    const std::filesystem::path file = saveFolder / fileName;
    // The suffix is the program's own, but check the result all the same.
    if (file.filename() != fileName || file.parent_path() != saveFolder) return std::nullopt;
    if (fileName.find('/') != std::string::npos || fileName == "." || fileName == "..")
        return std::nullopt;
    return file;
}

std::string deletePlayerFile(const std::filesystem::path& saveFolder, std::string_view name,
                             std::string_view suffix) {
    const auto file = playerFile(saveFolder, name, suffix);
    if (!file) return {};
    const int dir = ::open(saveFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A missing folder means there is nothing to delete, which is no error.
    if (dir < 0) return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
    const std::string leaf = file->filename().string();
    std::string error;
    struct stat st {};
    // Without following links, a symlink reports its own type and fails the regular-file test.
    if (::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
        // unlink never follows a symlink, so even a swap after the check
        // removes nothing outside the folder.
        if (::unlinkat(dir, leaf.c_str(), 0) != 0 && errno != ENOENT) error = std::strerror(errno);
    }
    ::close(dir);
    return error;
}

}  // namespace sagerun
