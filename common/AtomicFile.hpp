#pragma once
// Replacing a file safely. A writer never truncates the file it replaces: the
// new contents go to a temporary file in the same folder, every write is
// checked, the data is flushed to disk, and only then is the temporary file
// renamed over the old one (and the folder flushed). A crash, a kill or a full
// disk therefore leaves either the old file or the new one, never a torn one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sagerun {

// An error about one file; what() is a text for the user that names the file.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path file, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::filesystem::path& file() const noexcept { return file_; }

private:
    std::filesystem::path file_;
};

// Writes `bytes` as the new contents of `target`. The folder of `target` must
// exist. An existing file keeps its permission bits; a new file gets 0666 less
// the umask. Throws FileError (naming `target`) when anything fails; the old
// file is then left untouched and no temporary file remains.
void writeFileAtomically(const std::filesystem::path& target,
                         std::span<const std::uint8_t> bytes);
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace sagerun
