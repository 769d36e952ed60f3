/*
 * Reads and writes small record files and turns each failure into a status and a text for the
 * player. readRecordFile only reports what it found and moves nothing; quarantine and
 * unreadableNote build the message from the reason they are given, and quarantine also renames the
 * file. writeRecordFile does the same for saves. RecordNote::Add joins the results of several
 * steps into one note.
 */
#include "records/RecordFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "AtomicFile.hpp"

namespace sagerun {

namespace {

std::string quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

// The ranks do not follow the enum's order: Damaged outranks Unreadable although it is declared
// first. Adding a Damaged note (3) to an Unreadable one (2) gives Damaged; the other way round it
// stays Damaged.
int severity(RecordStatus s) {
    switch (s) {
        case RecordStatus::Ok: return 0;
        case RecordStatus::Missing: return 1;
        case RecordStatus::Damaged: return 3;
        case RecordStatus::Unreadable: return 2;
        case RecordStatus::NotSaved: return 4;
    }
    // Only a value outside the enum gets here, and it ranks like Ok.
    return 0;
}

}  // namespace

void RecordNote::Add(const RecordNote& other) {
    if (severity(other.Status) > severity(Status)) Status = other.Status;
    // A note without a message has already raised the status above, but must not add a blank
    // paragraph.
    if (other.Message.empty()) return;
    if (!Message.empty()) Message += "\n\n";
    Message += other.Message;
}

RecordRead readRecordFile(const std::filesystem::path& file, std::size_t size) {
    RecordRead r;
    // O_NOFOLLOW makes a symlink as the last path part fail with ELOOP. O_NONBLOCK keeps the open
    // from waiting on a pipe without a writer, so that the check below can turn it down.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            r.Status = RecordStatus::Missing;
        } else if (err == ELOOP) {
            r.Status = RecordStatus::Damaged;
            r.Why = "it is a symbolic link";
        } else {
            r.Status = RecordStatus::Unreadable;
            r.Why = std::strerror(err);
        }
        return r;
    }
    struct stat st {};
    // The check uses the open descriptor, so it is about the very file that is read next, even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.Status = RecordStatus::Damaged;
        r.Why = "it is not a regular file";
        return r;
    }
    r.Bytes.resize(size);
    std::size_t got = 0;
    // One read may deliver less than asked, so the loop goes on until the record is full or the
    // file ends. A read interrupted by a signal is simply tried again.
    while (got < size) {
        const ssize_t n = ::read(fd, r.Bytes.data() + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            r.Bytes.clear();
            // A folder opened by mistake reads as EISDIR; anything else is the disk.
            r.Status = err == EISDIR ? RecordStatus::Damaged : RecordStatus::Unreadable;
            r.Why = std::strerror(err);
            return r;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // The buffer shrinks to what was really read. With a size of 100 and a file of 60 bytes, the
    // caller gets 60 bytes, Damaged and "it holds 60 of its 100 bytes".
    r.Bytes.resize(got);
    if (got < size) {
        r.Status = RecordStatus::Damaged;
        r.Why = "it holds " + std::to_string(got) + " of its " + std::to_string(size) + " bytes";
    }
    return r;
}

std::string setAside(const std::filesystem::path& file) {
    std::filesystem::path bad = file;
    bad += ".bad";
    if (::rename(file.c_str(), bad.c_str()) != 0) return std::strerror(errno);
    return {};
}

RecordNote quarantine(const std::filesystem::path& file, const std::string& what,
                      const std::string& why, const std::string& goesOn) {
    RecordNote n;
    n.Status = RecordStatus::Damaged;
    n.Message = what + " " + quoted(file) + " is damaged (" + why + "). ";
    // A failed move only changes the text; the status stays Damaged either way. The new name is
    // shown without its folder, because the file stays in the same one.
    const std::string failed = setAside(file);
    std::filesystem::path bad = file.filename();
    bad += ".bad";
    if (failed.empty())
        n.Message += "It has been kept as " + quoted(bad) + ". ";
    else
        n.Message += "It could not be kept as " + quoted(bad) + " (" + failed + "). ";
    n.Message += goesOn;
    return n;
}

RecordNote unreadableNote(const std::filesystem::path& file, const std::string& what,
                          const std::string& why, const std::string& goesOn) {
    RecordNote n;
    n.Status = RecordStatus::Unreadable;
    n.Message = what + " " + quoted(file) + " cannot be read (" + why + "). " + goesOn;
    return n;
}

RecordNote writeRecordFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           const std::string& consequence) {
    RecordNote n;
    try {
        // The FileError ends here, so a caller learns of a failed write from the returned note.
        writeFileAtomically(file, bytes);
    } catch (const FileError& e) {
        n.Status = RecordStatus::NotSaved;
        n.Message = std::string(e.what()) + ". " + consequence;
    }
    return n;
}

}  // namespace sagerun
