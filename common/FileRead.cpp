/*
 * Loads a regular file, or its first maxBytes, into memory. readRegularFile opens first and checks
 * type and size on the open descriptor, so the file checked is the file read even if the name
 * changes meanwhile. A Descriptor closes it on every return and throw. isRegularFile judges by
 * name alone and opens nothing.
 */
#include "FileRead.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "MessageText.hpp"

namespace sagerun {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::vector<std::uint8_t> readRegularFile(const std::filesystem::path& file, ReadLimits limits) {
    const std::string name = std::string("the ") + limits.kind + " " + quotedPath(file);
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!limits.followLinks) flags |= O_NOFOLLOW;
    Descriptor fd(::open(file.c_str(), flags));
    if (fd.get() < 0) {
        const int err = errno;
        // With O_NOFOLLOW, a link as the last path component fails with ELOOP, hence the different
        // wording.
        if (err == ELOOP && !limits.followLinks)
            throw FileError(file, "Cannot open " + name + " (not a regular file)");
        throw FileError(file, "Cannot open " + name + " (" + std::strerror(err) + ")");
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw FileError(file, "Cannot open " + name + " (not a regular file)");
    if (limits.refuseLarger && std::uint64_t(st.st_size) > limits.maxBytes)
        throw FileError(file, "Cannot read " + name + " (too large: " + std::to_string(st.st_size) +
                                  " bytes, at most " + std::to_string(limits.maxBytes) + ")");
    // The size may change while we read: never more than the cap (plus one
    // byte to notice a file that grew past it).
    const std::size_t want = std::size_t(std::min<std::uint64_t>(std::uint64_t(st.st_size), limits.maxBytes));
    // With maxBytes 100 and refusal on, up to 101 bytes are read, and the 101st proves the file
    // too large. Without refusal reading stops at 100.
    const std::size_t cap = limits.refuseLarger ? limits.maxBytes + 1 : limits.maxBytes;
    // For a size of 50 the buffer has 51 bytes, so the read that finds the end still has room and
    // needs no resize.
    std::vector<std::uint8_t> bytes(std::min(cap, want + 1));
    std::size_t got = 0;
    while (got < cap) {
        // Reached only when the file yields more than fstat reported.
        if (got == bytes.size()) bytes.resize(std::min(cap, bytes.size() * 2 + 4096));
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            throw FileError(file, "Cannot read " + name + " (" + std::strerror(err) + ")");
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    if (limits.refuseLarger && got > limits.maxBytes)
        throw FileError(file, "Cannot read " + name + " (too large, more than " +
                                  std::to_string(limits.maxBytes) + " bytes)");
    bytes.resize(got);
    return bytes;
}

// A failing stat, as for a missing file, also gives false.
bool isRegularFile(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace sagerun
