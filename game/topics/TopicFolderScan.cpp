/*
 * Lists the topic files of one folder, sorted and cut to a limit. Each entry passes the cheap
 * tests on its name first, then those that ask the file system. An entry with the wrong extension
 * is passed over silently, while one that has the extension but fails a later test is counted in
 * Skipped.
 */
#include "topics/TopicFolderScan.hpp"

#include <algorithm>
#include <system_error>

#include "TopicFile.hpp"

namespace sagerun {

namespace {

// Printable ASCII only: the list fonts have nothing else, and a name cut in
// the middle of a UTF-8 sequence would be no name at all.
bool PrintableAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool HasExtension(std::string_view fileName, std::string_view extension) {
    // At least one character must stand before the dot: with the extension "lsd", "a.lsd" passes
    // and a bare ".lsd" does not.
    if (fileName.size() <= extension.size() + 1) return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size() - 1);
    return tail[0] == '.' && asciiLower(tail.substr(1)) == asciiLower(extension);
}

}  // namespace

TTopicScan ScanTopicFolder(const std::filesystem::path& folder, std::string_view extension,
                           std::size_t limit) {
    namespace fs = std::filesystem;
    TTopicScan scan;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return scan;  // no folder: an empty category
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string fileName = it->path().filename().string();
        if (fileName.empty() || fileName[0] == '.') continue;  // hidden
        if (!HasExtension(fileName, extension)) continue;
        const std::string name = fileName.substr(0, fileName.size() - extension.size() - 1);
        std::error_code sec;
        // Does not follow links, so a symlink to a good topic file is still refused.
        const fs::file_status status = fs::symlink_status(it->path(), sec);
        // The order matters: the size is asked only of a regular file, and sec is tested again
        // after it, because a failed file_size returns the largest value and would pass the
        // comparison.
        const bool good = !sec && fs::is_regular_file(status) && PrintableAscii(name) &&
                          isValidTopicName(name) &&
                          fs::file_size(it->path(), sec) >= kTopicFileSize && !sec;
        if (!good) {
            ++scan.Skipped;
            continue;
        }
        scan.Topics.push_back({name, it->path()});
    }
    std::sort(scan.Topics.begin(), scan.Topics.end(),
              [](const TScannedTopic& a, const TScannedTopic& b) {
                  // Names that differ only in case fall back to the exact comparison, so their
                  // order does not depend on how the folder was read.
                  const std::string la = asciiLower(a.Name), lb = asciiLower(b.Name);
                  return la != lb ? la < lb : a.Name < b.Name;
              });
    // Cut after sorting, so the names that stay are the first in order: 160 good topics with a
    // limit of 150 leave out the last 10.
    if (scan.Topics.size() > limit) {
        scan.LeftOut = int(scan.Topics.size() - limit);
        scan.Topics.resize(limit);
    }
    return scan;
}

}  // namespace sagerun
