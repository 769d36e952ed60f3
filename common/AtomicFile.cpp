/*
 * Writes the bytes to a uniquely named sibling of the target and renames it into place. From
 * creation to rename a TempFile guard owns the descriptor and the name, so an exception on the way
 * closes and unlinks the temporary file. The steps must keep their order: mode, data, fsync,
 * close, rename, release, folder flush. A failing system call up to the rename becomes a FileError
 * with a text from describe.
 */
#include "AtomicFile.hpp"

#include "MessageText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace sagerun {

namespace {

std::string describe(const std::filesystem::path& target, const char* what, int err) {
    std::string text = "Cannot write the file " + quotedPath(target);
    text += " (";
    text += what;
    text += ": ";
    text += std::strerror(err);
    text += ")";
    return text;
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
public:
    TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!released_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    // Closes the descriptor; returns the errno of a failed close, else 0.
    int close() {
        // The descriptor is forgotten even when close fails; a second close in the destructor
        // could hit a number already reused elsewhere.
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }
    void release() { released_ = true; }

private:
    int fd_;
    std::filesystem::path path_;
    bool released_ = false;
};

// The process id separates programs, the counter separates calls and threads, and the random part
// helps against leftovers of an earlier process with the same id. A result looks like
// 4711-0-83120.
std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 gen{std::random_device{}()};
    return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(gen() % 1000000u);
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target,
                         std::span<const std::uint8_t> bytes) {
    if (target.filename().empty())
        throw FileError(target, "Cannot write the file \"" + target.string() + "\" (no file name)");
    // A bare file name has an empty parent, and opening an empty path for the folder flush would
    // fail.
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // Keep the permission bits of the file being replaced.
    struct stat old {};
    bool hadOld = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    int fd = -1;
    std::filesystem::path tmpPath;
    // O_EXCL refuses a name that already exists, so only EEXIST is worth another suffix; other
    // errors throw at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A leading dot keeps the temporary file out of the folder scans.
        tmpPath = folder / ("." + target.filename().string() + ".tmp-" + uniqueSuffix());
        fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) throw FileError(target, describe(target, "create", errno));
    }
    if (fd < 0) throw FileError(target, describe(target, "create", EEXIST));
    TempFile tmp(fd, tmpPath);

    // Unlike the mode given to open, fchmod ignores the umask, so the old bits carry over exactly.
    if (hadOld && ::fchmod(tmp.fd(), old.st_mode & 07777) != 0)
        throw FileError(target, describe(target, "chmod", errno));

    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    // A write may take only part of the data, so the loop advances by what was accepted. Empty
    // input skips it and yields an empty file.
    while (left > 0) {
        ssize_t n = ::write(tmp.fd(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(target, describe(target, "write", errno));
        }
        if (n == 0) throw FileError(target, describe(target, "write", ENOSPC));
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(tmp.fd()) != 0) throw FileError(target, describe(target, "flush", errno));
    if (int err = tmp.close(); err != 0) throw FileError(target, describe(target, "close", err));

    if (::rename(tmp.path().c_str(), target.c_str()) != 0)
        throw FileError(target, describe(target, "rename", errno));
    // The temporary name is gone after the rename, so the destructor must not unlink it.
    tmp.release();

    // Make the rename itself durable. The new file is in place already, so a
    // folder that cannot be flushed is not reported as a failed write.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    writeFileAtomically(target, std::span<const std::uint8_t>(
                                    reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace sagerun
