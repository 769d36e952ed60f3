#pragma once
// Reading a small file that someone else may have put there. The file is
// opened without blocking, so a FIFO or a device named like a data file never
// hangs the program, and anything but a regular file is refused before a
// single byte is read. At most `limit` bytes are read.

#include "AtomicFile.hpp"  // FileError

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sagerun {

enum class LinkRule { Follow, Refuse };

// The first `limit` bytes of `file` (fewer when the file is shorter). Throws
// FileError with a text like "Cannot open the <what> "<file>" (not a regular
// file)" when the file cannot be opened, is not a regular file (or is a
// symbolic link under LinkRule::Refuse), or cannot be read.
std::string readRegularFile(const std::filesystem::path& file, std::size_t limit,
                            std::string_view what, LinkRule links);

}  // namespace sagerun
