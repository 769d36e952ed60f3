#pragma once
// The small text rules of Quillbox: phrase rows, list items and topic names.
// Rows and items are plain 8-bit strings; only ASCII is ever accepted.

#include <optional>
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

enum class TopicNameCheck {
    Fine,
    Empty,
    BadCharacter,   // a character outside the allowed set, or longer than 32
    BadShape,       // leading '.', only dots and spaces, trailing space or '.'
};

// The full check of a topic name before it becomes a file name.
TopicNameCheck checkTopicName(std::string_view name);

// The topic name of a chosen file: its name without folder and without its
// last four characters (the extension with its dot).
std::string topicNameOfFile(std::string_view fileName);

}  // namespace quillbox
