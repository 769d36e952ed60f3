#pragma once
// Word lists Quillbox imports: the vocabulary files of the KDE education
// programs (KVTML 2.0: the text of translation 0 of every entry) and plain
// text (one phrase a line; empty lines and lines starting with '#' are left
// out; a '|' in a line gives the split between the two rows).
//
// Whatever the file holds, reading it ends: at most kMaxWordListBytes are
// read, XML that declares entities is refused before any is expanded, and
// bytes that are neither UTF-8 nor text are refused or read as Windows-1252.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillbox {

class ImportPlan;

enum class WordListFormat { Kvtml, Text };

inline constexpr std::size_t kMaxWordListBytes = std::size_t(8) << 20;

// A word list that cannot be read or is not one; what() is the text for the
// player.
class WordListError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
};

// Called for every phrase, in file order, as code points; `barSplits` when a
// '|' in the phrase gives the split between the rows (plain text).
using PhraseSink = std::function<void(std::u32string_view phrase, bool barSplits)>;

// The phrases of a word list held in memory. The extension of `fileName`
// (".kvtml" or ".txt", any letter case) decides the format; with any other
// name the contents do (a file starting with '<' is read as KVTML). Throws
// WordListError with the reason (no file name in it).
WordListFormat readWordList(std::string_view bytes, std::string_view fileName,
                            const PhraseSink& sink);

// Reads the file (a regular file of at most kMaxWordListBytes) and adds its
// phrases to `plan`. Throws WordListError naming the file.
WordListFormat importWordListFile(const std::filesystem::path& file, ImportPlan& plan);

}  // namespace quillbox
