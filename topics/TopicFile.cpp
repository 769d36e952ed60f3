/*
 * Converts topic records between bytes and entries, shapes rows for the shelf and the editor, and
 * finds, reads and writes topic files and random lists. Reading goes through one size-limited
 * helper, whose bytes are then decoded as a record or split into lines. Writing first refuses
 * paths that could lead elsewhere, then looks for a file whose name differs only in case, and
 * replaces that one atomically. File errors from the helpers are rethrown as TopicFileError, so
 * callers see one type for them. No state is kept between calls.
 */
#include "TopicFile.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "FileRead.hpp"
#include "MessageText.hpp"

namespace sagerun {

namespace {

bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string quoted(const std::filesystem::path& p) { return quotedPath(p); }

// The field is a length byte followed by 16 characters. The clamp keeps a length byte such as 200
// from reading into the next field.
std::string decodeRow(const std::uint8_t* field) {
    std::size_t len = std::min<std::size_t>(field[0], kRowWidth);
    return std::string(reinterpret_cast<const char*>(field + 1), len);
}

// Leaves the bytes after the row untouched; they are zero only because encodeWordEntries starts
// from a zeroed record.
void encodeRow(std::uint8_t* field, const std::string& row) {
    std::size_t len = std::min<std::size_t>(row.size(), kRowWidth);
    field[0] = static_cast<std::uint8_t>(len);
    std::memcpy(field + 1, row.data(), len);
}

// Reads at most `limit` bytes of a regular, non-symlink file. Throws
// TopicFileError with `what` naming the kind of file.
std::string readSmallFile(const std::filesystem::path& file, std::size_t limit, const char* what) {
    try {
        const auto bytes = readRegularFile(
            file, {.maxBytes = limit, .refuseLarger = false, .followLinks = false, .kind = what});
        return std::string(bytes.begin(), bytes.end());
    } catch (const FileError& e) {
        throw TopicFileError(file, e.what());
    }
}

// A name given for a file of a topic folder (or of the save folder) names a
// file inside that folder: no component may lead elsewhere.
void requirePlainPath(const std::filesystem::path& file, const char* what) {
    if (!isPlainFilePath(file))
        throw TopicFileError(file, std::string("Cannot use the ") + what + " " + quoted(file) +
                                       " (not a plain file name inside its folder)");
}

}  // namespace

// ---- the record -----------------------------------------------------------

TWordEntries decodeWordEntries(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kTopicFileSize)
        throw std::invalid_argument("a topic record needs 17500 bytes");
    TWordEntries entries;
    for (int k = 0; k < kWordEntryCount; ++k) {
        // Entry k starts at k * 35: the second entry begins at byte 35 and has its used mark at
        // byte 69. The last one ends at byte 17499, so the size check above covers every read in
        // the loop.
        const std::uint8_t* e = bytes.data() + static_cast<std::size_t>(k) * kWordEntrySize;
        entries[k].UpWord = decodeRow(e + kUpLengthOffset);
        entries[k].LowWord = decodeRow(e + kLowLengthOffset);
        entries[k].Used = e[kUsedOffset] != 0;
    }
    return entries;
}

TopicRecordBytes encodeWordEntries(const TWordEntries& entries) {
    TopicRecordBytes bytes{};
    for (int k = 0; k < kWordEntryCount; ++k) {
        std::uint8_t* e = bytes.data() + static_cast<std::size_t>(k) * kWordEntrySize;
        encodeRow(e + kUpLengthOffset, entries[k].UpWord);
        encodeRow(e + kLowLengthOffset, entries[k].LowWord);
        e[kUsedOffset] = entries[k].Used ? 1 : 0;
    }
    return bytes;
}

TWordEntries readTopicFile(const std::filesystem::path& file) {
    std::string data = readSmallFile(file, kTopicFileSize, "topic file");
    // Checked here as well as in decodeWordEntries, so that a short file is reported with its name
    // and size as a TopicFileError and not as std::invalid_argument.
    if (data.size() < kTopicFileSize)
        throw TopicFileError(file, "The topic file " + quoted(file) + " is damaged (" +
                                       std::to_string(data.size()) + " bytes instead of " +
                                       std::to_string(kTopicFileSize) + ")");
    return decodeWordEntries(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

std::filesystem::path writeTopicFile(const std::filesystem::path& file, const TWordEntries& entries) {
    requirePlainPath(file, "topic file");
    std::string name = file.filename().string();
    std::filesystem::path folder = file.parent_path();
    std::filesystem::path target = file;
    // Saving "Films.lsp" where "FILMS.LSP" exists writes to "FILMS.LSP". A bare file name has an
    // empty folder, which cannot be listed, so "." is searched in its place; the returned path
    // still has no folder part.
    if (auto existing = findFileNoCase(folder.empty() ? "." : folder, name)) target = folder / existing->filename();
    TopicRecordBytes bytes = encodeWordEntries(entries);
    try {
        writeFileAtomically(target, std::span<const std::uint8_t>(bytes));
    } catch (const FileError& e) {
        throw TopicFileError(target, e.what());
    }
    return target;
}

// ---- rows -----------------------------------------------------------------

int phraseCount(const TWordEntries& entries) {
    // Counts phrases after a gap too, so the result can be larger than the number of rows
    // editableRows returns.
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const TWordEntry& e) { return e.IsPhrase(); }));
}

int countLetters(std::string_view row) {
    return static_cast<int>(std::count_if(row.begin(), row.end(),
                                          [](char c) { return isLetter(upper(c)); }));
}

std::string stripRow(std::string_view row) {
    std::size_t b = row.find_first_not_of(' ');
    // A row of nothing but spaces has no first character to cut from, so it ends here as empty.
    if (b == std::string_view::npos) return {};
    std::size_t e = row.find_last_not_of(' ');
    return std::string(row.substr(b, e - b + 1));
}

// Centres by the visible span, not by the length of the row. "CATS!" has its span from C to S,
// which is 4, so it gets (16 - 4) / 2 = 6 leading spaces and the "!" simply follows.
std::string centreRow(std::string_view rowIn) {
    std::string row = stripRow(rowIn);
    if (countLetters(row) == 0) return {};
    auto shown = [](char c) { return isLetter(upper(c)) || c == '\'' || c == '-'; };
    int first = 0, last = 0;  // 1-based positions
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        if (shown(row[i])) {
            if (first == 0) first = i + 1;
            last = i + 1;
        }
    }
    int span = last - first + 1;
    // A span of 20 would give -2, so the lead is held at 0 before it is converted to an unsigned
    // size.
    int lead = std::max(0, (kRowWidth - span) / 2);  // C++ division rounds toward zero
    std::string stored = std::string(static_cast<std::size_t>(lead), ' ') + row;
    if (stored.size() > static_cast<std::size_t>(kRowWidth)) stored.resize(kRowWidth);
    // The cut can remove the only letters. Sixteen digits followed by "A" get 7 spaces, and the
    // first 16 characters then hold only spaces and digits, so the row is stored empty.
    if (countLetters(stored) == 0) return {};
    return stored;
}

std::vector<std::pair<std::string, std::string>> editableRows(const TWordEntries& entries) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const TWordEntry& e : entries) {
        // Stops at the first gap, so phrases behind an empty entry are not offered for editing.
        if (!e.IsPhrase()) break;
        rows.emplace_back(stripRow(e.UpWord), stripRow(e.LowWord));
    }
    return rows;
}

TWordEntries entriesFromRows(std::span<const std::pair<std::string, std::string>> rows) {
    TWordEntries entries{};
    int k = 0;
    for (const auto& [up, low] : rows) {
        // k advances only when a phrase is stored, so skipped rows use up none of the 500 places.
        // With a blank second row, the third row becomes entry 2.
        if (k >= kWordEntryCount) break;
        // Centring comes before the phrase test because it can empty a row: a pair such as "123"
        // and "" is dropped, not stored.
        TWordEntry e{centreRow(up), centreRow(low), false};
        if (!e.IsPhrase()) continue;  // never leave a gap in the phrase list
        entries[k++] = std::move(e);
    }
    return entries;
}

std::string asciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

// ---- names and folders ----------------------------------------------------

bool isPlainFilePath(const std::filesystem::path& file) {
    // A path ending in a separator has no file name and is refused here.
    if (!file.has_filename() || !isValidTopicName(file.filename().native())) return false;
    // relative_path leaves out the root, so absolute folders are accepted and only the named
    // components are checked.
    for (const auto& part : file.parent_path().relative_path())
        if (part == "." || part == "..") return false;
    return true;
}

bool isValidTopicName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        // Where char is signed, a byte such as 0xE9 would be negative and count as below 0x20; the
        // cast keeps names with non-ASCII bytes valid.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view fileName) {
    // Refusing separators first means that the name can only be compared with entries of this
    // folder.
    if (!isValidTopicName(fileName)) return std::nullopt;
    const std::string wanted = asciiLower(fileName);
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    if (ec) return std::nullopt;
    std::optional<std::string> best;
    for (; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        std::string name = it->path().filename().string();
        if (asciiLower(name) != wanted) continue;
        std::error_code sec;
        // symlink_status looks at the entry itself and not at what it points to, so a link to a
        // regular file is skipped.
        auto st = std::filesystem::symlink_status(it->path(), sec);
        if (sec || !std::filesystem::is_regular_file(st)) continue;
        if (name == fileName) return folder / name;
        // Directory order is unspecified, so among names that differ only in case the smallest in
        // byte order is kept. "FILMS.LSP" wins over "Films.lsp" whichever is listed first, while
        // an exact match returns at once.
        if (!best || name < *best) best = name;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

std::optional<std::filesystem::path> findTopicFile(const std::filesystem::path& folder,
                                                   std::string_view topicName,
                                                   std::string_view extension) {
    if (!isValidTopicName(topicName)) return std::nullopt;
    std::string fileName(topicName);
    fileName += '.';
    fileName += extension;
    return findFileNoCase(folder, fileName);
}

std::filesystem::path topicFolder(const GameFolders& folders, TTopicTypes type) {
    switch (type) {
        case TTopicTypes::tpDefault: return folders.defTopics;
        case TTopicTypes::tpMisc: return folders.miscTopics;
        case TTopicTypes::tpMyTopics: return folders.myTopics;
        // The empty path cannot be listed, so a findTopicFile call with it gives std::nullopt.
        case TTopicTypes::tpRandomList: break;
    }
    return {};
}

std::string_view topicExtension(TTopicTypes type) {
    switch (type) {
        case TTopicTypes::tpDefault:
        case TTopicTypes::tpMisc: return kDefaultTopicExtension;
        case TTopicTypes::tpMyTopics: return kMyTopicExtension;
        case TTopicTypes::tpRandomList: break;
    }
    return {};
}

// ---- random list files ----------------------------------------------------

std::filesystem::path randomListFileName(const std::filesystem::path& saveFolder,
                                         std::string_view playerName) {
    std::string name = std::string(playerName) + std::string(kRandomListSuffix);
    // The empty player name needs its own test, because the suffix alone would pass as a valid
    // file name.
    if (playerName.empty() || !isValidTopicName(name))
        throw TopicFileError(saveFolder, "No random topic list can be named after the player \"" +
                                             escapeBytes(playerName) + "\" (not a plain file name)");
    return saveFolder / name;
}

std::vector<std::string> readRandomList(const std::filesystem::path& file) {
    constexpr std::size_t kLimit = 1 << 20;  // far more than 64 names
    return parseRandomList(readSmallFile(file, kLimit, "random topic list"));
}

// Splits at each line end and keeps empty lines: "A\r\n\nB" gives "A", "" and "B". pending records
// that characters have arrived since the last line end, so an unfinished last line is kept and a
// final line end adds nothing.
std::vector<std::string> parseRandomList(std::string_view data) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        char c = data[i];
        if (c == '\r' || c == '\n') {
            // Skipping the LF of a CR LF pair keeps it from counting as a second, empty line.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is collected.
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(std::move(line));
    return lines;
}

void writeRandomList(const std::filesystem::path& file, std::span<const std::string> lines) {
    requirePlainPath(file, "random topic list");
    std::filesystem::path target = file;
    std::filesystem::path folder = file.parent_path();
    // Follows the same rule as writeTopicFile: a list whose name differs only in case is replaced,
    // not doubled.
    if (auto existing = findFileNoCase(folder.empty() ? "." : folder, file.filename().string()))
        target = folder / existing->filename();
    std::string text;
    // Lines are written as they are, so a CR or LF inside one would be read back as a line end by
    // parseRandomList.
    for (const std::string& l : lines) {
        text += l;
        text += "\r\n";
    }
    try {
        writeFileAtomically(target, text);
    } catch (const FileError& e) {
        throw TopicFileError(target, e.what());
    }
}

}  // namespace sagerun
