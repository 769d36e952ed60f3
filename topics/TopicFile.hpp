#pragma once
// The topic file shared by the game and Quillbox, and the random list file.
//
// A topic file (".lsd" built-in and extra topics, ".lsp" player topics) is one
// record of exactly 17500 bytes: 500 entries of 35 bytes, entry 1 first, no
// header. Entry layout (offsets within the entry):
//    0   1  upper row length (0..16; a larger byte is read as 16)
//    1  16  upper row characters (only the first `length` are significant)
//   17   1  lower row length
//   18  16  lower row characters
//   34   1  used mark (0 = not used since the last reset, 1 = used;
//           any non-zero byte reads as used)
// Rows are stored as shown on the 16-column shelf, already centred.
//
// A random list file is plain text, one topic name per line; lines end in
// CR LF when written (CR LF, LF and lone CR are accepted when read).
//
// Topic names are keys, never paths: a name is matched against the listing of
// its own folder without regard to ASCII letter case, and names holding '/',
// '\\' or control bytes are refused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AtomicFile.hpp"
#include "GamePaths.hpp"
#include "GeneralDataClass.hpp"

namespace sagerun {

inline constexpr int kRowWidth = 16;                 // characters per row
inline constexpr int kWordEntryCount = 500;          // entries per topic
inline constexpr std::size_t kWordEntrySize = 35;    // bytes per entry
inline constexpr std::size_t kTopicFileSize = 17500; // bytes per topic file

// Byte offsets within one entry.
inline constexpr std::size_t kUpLengthOffset = 0;
inline constexpr std::size_t kUpCharsOffset = 1;
inline constexpr std::size_t kLowLengthOffset = 17;
inline constexpr std::size_t kLowCharsOffset = 18;
inline constexpr std::size_t kUsedOffset = 34;

inline constexpr std::string_view kDefaultTopicExtension = "lsd";  // built-in and extra
inline constexpr std::string_view kMyTopicExtension = "lsp";       // player topics
inline constexpr std::string_view kRandomAllListFileName = "RandomAllList.dat";
inline constexpr std::string_view kRandomListSuffix = "_RandomList.dat";

struct TWordEntry {
    std::string UpWord;   // 0..16 characters, as stored (leading spaces included)
    std::string LowWord;  // 0..16 characters
    bool Used = false;

    // A phrase is an entry whose upper or lower row is non-empty.
    bool IsPhrase() const { return !UpWord.empty() || !LowWord.empty(); }
    friend bool operator==(const TWordEntry&, const TWordEntry&) = default;
};

using TWordEntries = std::array<TWordEntry, kWordEntryCount>;
using TopicRecordBytes = std::array<std::uint8_t, kTopicFileSize>;

// A topic file that cannot be found, read or written, or is too short. what()
// names the file.
class TopicFileError : public FileError {
public:
    using FileError::FileError;
};

// ---- the record -----------------------------------------------------------

// Decodes the first 17500 bytes; later bytes are ignored. Throws
// std::invalid_argument when fewer than 17500 bytes are given.
TWordEntries decodeWordEntries(std::span<const std::uint8_t> bytes);

// Encodes the entries; rows longer than 16 characters are cut to 16, the bytes
// after a row's length are zero, a used mark is written as 1.
TopicRecordBytes encodeWordEntries(const TWordEntries& entries);

// Reads a topic file. Throws TopicFileError when the file cannot be opened or
// read, is not a regular file, or is shorter than 17500 bytes.
TWordEntries readTopicFile(const std::filesystem::path& file);

// Replaces the topic file atomically (see AtomicFile.hpp); `file` must be a
// plain file path (isPlainFilePath). If the folder holds
// an entry whose name differs from file's name only in letter case, that entry
// is replaced instead of creating a second file. Throws TopicFileError.
// Returns the path actually written.
std::filesystem::path writeTopicFile(const std::filesystem::path& file,
                                     const TWordEntries& entries);

// ---- rows -----------------------------------------------------------------

// Number of entries (over all 500) whose upper or lower row is non-empty.
int phraseCount(const TWordEntries& entries);

// Number of characters 'A'..'Z' in the ASCII-upper-cased row.
int countLetters(std::string_view row);

// The row without leading and trailing spaces.
std::string stripRow(std::string_view row);

// The editor's centring of a row when it saves: the row is stripped; the span
// from the first to the last letter, apostrophe or hyphen (letters found
// without regard to case) gets (16 - span) / 2 leading spaces, rounded toward
// zero and never negative; the result is cut to 16 characters; a row without
// any letter 'A'..'Z' (after upper-casing) is stored empty. The characters keep
// their case: the editor upper-cases what it lets the player type.
std::string centreRow(std::string_view row);

// Rows for editing: entries from entry 1 up to the first entry whose rows are
// both empty, each row stripped. Pairs are (upper row, lower row).
std::vector<std::pair<std::string, std::string>> editableRows(const TWordEntries& entries);

// A fresh record from editor rows: each row centred, used marks 0, entries
// after the last phrase empty. At most 500 phrases are taken.
TWordEntries entriesFromRows(std::span<const std::pair<std::string, std::string>> rows);

// ASCII-only case mapping (never the locale).
std::string asciiUpper(std::string_view s);
std::string asciiLower(std::string_view s);

// ---- names and folders ----------------------------------------------------

// True when `name` can be a topic name: non-empty, no '/', '\\', no control
// bytes (below 0x20 or 0x7F), and not "." or "..".
bool isValidTopicName(std::string_view name);

// True when `file` names a plain file inside its folder: its name is valid
// (above) and no component of the folder part is "." or "..", so that a name
// like "DEFTOPIC/../../outside.lsd" cannot lead out of the folder.
bool isPlainFilePath(const std::filesystem::path& file);

// The existing regular, non-symlink file of `folder` whose name equals
// `fileName` without regard to ASCII letter case (an exact match wins when
// several differ only in case). std::nullopt when there is none, when the
// folder cannot be listed, or when `fileName` is not a valid key.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view fileName);

// findFileNoCase(folder, name + "." + extension).
std::optional<std::filesystem::path> findTopicFile(const std::filesystem::path& folder,
                                                   std::string_view topicName,
                                                   std::string_view extension);

// The folder of a topic type (DATA/DEFTOPIC, DATA/MISCTOPIC, TOPIC) and its
// extension ("lsd", "lsd", "lsp"). tpRandomList has no folder: an empty path
// and an empty extension.
std::filesystem::path topicFolder(const GameFolders& folders, TTopicTypes type);
std::string_view topicExtension(TTopicTypes type);

// ---- random list files ----------------------------------------------------

// SAVE folder + player name + "_RandomList.dat". Throws TopicFileError when
// that is not a plain file name (an empty name, or one holding '/', '\\' or
// control bytes), so that no list is ever written outside the folder.
std::filesystem::path randomListFileName(const std::filesystem::path& saveFolder,
                                         std::string_view playerName);

// All lines of a text file (CR LF, LF or lone CR line ends; a final line end
// does not add an empty line). Throws TopicFileError when it cannot be read.
std::vector<std::string> readRandomList(const std::filesystem::path& file);
// The same from the file's text.
std::vector<std::string> parseRandomList(std::string_view text);

// Writes the lines, each ended by CR LF, atomically; `file` must be a plain
// file path (isPlainFilePath). Throws TopicFileError.
void writeRandomList(const std::filesystem::path& file, std::span<const std::string> lines);

}  // namespace sagerun
