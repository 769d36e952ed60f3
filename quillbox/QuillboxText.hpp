#pragma once
// The small text rules of Quillbox: phrase rows, list items and topic names.
// Rows and items are plain 8-bit strings; only ASCII is ever accepted.

#include "TopicFile.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbox {

enum class ItemPart { Upper, Lower };

// The part of a list item before its first '|' (Upper) or after it (Lower);
// an item without '|' has an empty lower part.
std::string splitItem(std::string_view item, ItemPart which);

// A list item: both rows stripped of leading and trailing spaces, joined by '|'.
std::string makeItem(std::string_view upper, std::string_view lower);

// Picture number of a character in the "Letter" image: 0..25 for "A".."Z",
// 26 for space, 27 for apostrophe, 28 for hyphen; nothing for anything else.
std::optional<int> letterPattern(char c);

// What a row field shows in the preview: the centring of a saved row applied
// to the text unchanged, so typed leading spaces shift the letters to the right
// (the saved row is stripped first and does not keep them).
std::string previewRow(std::string_view fieldText);

// Characters a phrase row accepts (after upper-casing): A..Z, space, ' and -.
bool isRowCharacter(char c);

// Characters a topic name accepts.
bool isTopicNameCharacter(char c);

constexpr int kMaxTopicNameLength = 32;
constexpr int kMaxRowLength = 16;
constexpr int kMaxListItems = 500;     // phrases in a topic
constexpr int kMinPhraseLetters = 4;   // letters over the two rows of a phrase
constexpr int kMinTopicPhrases = 10;   // phrases a saved topic holds at least

enum class TopicNameCheck {
    Fine,
    Empty,
    BadCharacter,   // a character outside the allowed set, or longer than 32
    BadShape,       // leading '.', only dots and spaces, trailing space or '.'
};

// The full check of a topic name before it becomes a file name.
TopicNameCheck checkTopicName(std::string_view name);

// Opening a topic and saving it again must give back every row it holds.
// Rows a topic written elsewhere may hold that would not survive: an upper
// row with '|' (the list joins the two rows with it), a row without any
// letter A..Z (saved empty), a row whose ends the centring would cut. Returns
// the first such phrase described for the player ("phrase 7 ("AB|CD" / "EF")
// would be saved as "AB" / "CD|EF""), or nothing when all survive.
std::optional<std::string> phraseChangedBySaving(const sagerun::TWordEntries& entries);

// A row as a message shows it: bytes outside printable ASCII as \xNN.
std::string printableRow(std::string_view row);

// The record a topic file gets for the list items, in their order: every
// entry cleared, the rows centred.
sagerun::TWordEntries entriesFromItems(std::span<const std::string> items);

// The topic name of a chosen file: its name without folder and without its
// last four characters (the extension with its dot).
std::string topicNameOfFile(std::string_view fileName);

}  // namespace quillbox
