#pragma once
// Reading and writing the small record files of players, options, hall of fame
// and career saves, and what the player is told about them.
//
// The rules every record class follows:
// - A file is read whole into a byte array, at most its record size, without
//   following a symlink; a file that is missing is normal.
// - A file that is short, not a regular file, or holds a value out of range is
//   damaged: it is moved aside once as "<file name>.bad" (an older .bad copy is
//   replaced), the game goes on with defaults (or "no save"), and the load
//   returns one message for one message box. Nothing ever throws for a bad
//   file.
// - Every write replaces the file atomically (common/AtomicFile). A failed
//   write leaves the old file, keeps the change in memory and returns a
//   message; the next change or the save on quit tries again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sagerun {

enum class RecordStatus : std::uint8_t {
    Ok,          // read or written as asked
    Missing,     // no file: defaults (or no save), nothing to tell
    Damaged,     // short, out of range or not a regular file: moved aside as .bad
    Unreadable,  // the file is there but cannot be read (permissions, I/O error)
    NotSaved,    // the write failed; the old file stays, memory holds the change
};

// What a load or a save has to tell. Message is empty when there is nothing
// to show the player; otherwise it is one finished text for one message box.
struct RecordNote {
    RecordStatus Status = RecordStatus::Ok;
    std::string Message;

    bool Quiet() const { return Message.empty(); }
    // Joins another note's message (one paragraph each); the worst status wins.
    void Add(const RecordNote& other);
};

// The bytes of a record file.
struct RecordRead {
    RecordStatus Status = RecordStatus::Ok;  // Ok, Missing, Damaged or Unreadable
    std::vector<std::uint8_t> Bytes;         // at most `size` bytes
    std::string Why;                         // for Damaged and Unreadable
};

// Reads up to `size` bytes of `file` without following a symlink. A file of
// fewer than `size` bytes (or a symlink, a folder, ...) is Damaged; later bytes
// of a longer file are ignored.
RecordRead readRecordFile(const std::filesystem::path& file, std::size_t size);

// Moves a damaged file aside as "<file>.bad", replacing an older one. Returns
// an empty string, or the reason it could not be moved.
std::string setAside(const std::filesystem::path& file);

// Sets a damaged file aside and returns the one text about it: `what` names
// the file for the player ("The player list"), `why` the fault, `goesOn` what
// the game does instead ("The game goes on with the default options.").
RecordNote quarantine(const std::filesystem::path& file, const std::string& what,
                      const std::string& why, const std::string& goesOn);

// A file that is there but cannot be read stays where it is.
RecordNote unreadableNote(const std::filesystem::path& file, const std::string& what,
                          const std::string& why, const std::string& goesOn);

// Replaces `file` atomically with `bytes`. On failure: NotSaved with the
// reason and `consequence` appended.
RecordNote writeRecordFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           const std::string& consequence);

}  // namespace sagerun
