#pragma once
// The topics of a folder, as the browser lists them: the extra topics
// (DATA/MISCTOPIC, ".lsd") and the player's own (TOPIC, ".lsp").
//
// A file is listed when it is a regular file (not a symlink, a folder or
// anything else), not hidden, its extension matches without regard to letter
// case, its name is printable ASCII that can be a topic name, and it holds at
// least one whole topic record. Everything else in the folder is passed over.
// The listing is sorted without regard to letter case and cut after `limit`
// topics.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sagerun {

inline constexpr std::size_t kMaxTopicLines = 150;

struct TScannedTopic {
    std::string Name;            // the file name without its extension: the topic's key
    std::filesystem::path File;  // the real file
};

struct TTopicScan {
    std::vector<TScannedTopic> Topics;
    int Skipped = 0;    // entries with the extension that cannot be topics
    int LeftOut = 0;    // good topics past the limit
};

TTopicScan ScanTopicFolder(const std::filesystem::path& folder, std::string_view extension,
                           std::size_t limit = kMaxTopicLines);

}  // namespace sagerun
