#pragma once
// Reading the files the game did not write itself (catalogues, pictures,
// music, shortcuts, topics). Only a regular file is read: the file is opened
// without blocking and checked before the first read, so a FIFO, a device or a
// folder is refused at once instead of stopping the game or feeding it without
// end. Every read is capped by what its format can need.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "AtomicFile.hpp"  // FileError

namespace sagerun {

struct ReadLimits {
    std::size_t maxBytes = 0;
    // A larger file is an error (true), or only its first maxBytes are read.
    bool refuseLarger = true;
    // A symbolic link is followed to its file (true), or refused.
    bool followLinks = true;
    // What the file is, for messages: "Cannot open the <kind> ...".
    const char* kind = "file";
};

// The file's bytes. Throws FileError naming the file (escaped) when it cannot
// be opened or read, is not a regular file, or is too large.
std::vector<std::uint8_t> readRegularFile(const std::filesystem::path& file, ReadLimits limits);

// True when `file` is a regular file, links followed. For libraries that open
// a file by its name themselves.
bool isRegularFile(const std::filesystem::path& file);

}  // namespace sagerun
