/*
 * Reads the start of a file into a string once the opened file has proved to be a regular one. The
 * type is tested on the open descriptor and not on the path, so the file tested is the file read
 * even if the path is replaced meanwhile. Descriptor closes it on every way out, including the
 * throws.
 */
#include "RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sagerun {

namespace {

std::string describe(const char* action, std::string_view what, const std::filesystem::path& file,
                     const std::string& reason) {
    return std::string("Cannot ") + action + " the " + std::string(what) + " \"" + file.string() +
           "\" (" + reason + ")";
}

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

std::string readRegularFile(const std::filesystem::path& file, std::size_t limit,
                            std::string_view what, LinkRule links) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // This refuses a link only as the last part of the path; links among its folders are still
    // followed.
    if (links == LinkRule::Refuse) flags |= O_NOFOLLOW;
    const Descriptor fd(::open(file.c_str(), flags));
    if (fd.get() < 0) {
        // errno is saved first, because building the message may change it.
        const int err = errno;
        throw FileError(file, describe("open", what, file, std::strerror(err)));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw FileError(file, describe("open", what, file, "not a regular file"));
    // A regular file never blocks; reading it normally keeps the loop simple.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    std::string data;
    // The whole limit is allocated up front, even for a short file, and cut to the bytes received
    // at the end.
    data.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd.get(), data.data() + got, limit - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            throw FileError(file, describe("read", what, file, std::strerror(err)));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    return data;
}

}  // namespace sagerun
