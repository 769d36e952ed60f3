#pragma once
// Accented Latin letters folded to the plain letters A..Z of the bottles. The
// game folds each typed key with it, Quillbox every phrase it imports, so a
// player's "é" and a word list's "é" both become the same E.

#include <string>

namespace sagerun {

// The base letter of a code point: ASCII as it is, the letters of Latin-1
// Supplement and Latin Extended-A as their plain letter in the same case
// ('\xE9' e-acute -> 'e', U+0141 L-stroke -> 'L'), anything else '\0'.
// One key gives one letter: sharp s folds to 's', the ligature AE to 'A'.
char FoldCodePoint(char32_t cp);

// The same folding for whole words: the letters a word spells with two
// (sharp s -> "ss", AE -> "AE", OE -> "OE", IJ -> "IJ", thorn -> "TH") are
// spelled out; every other code point folds as FoldCodePoint, and one that
// folds to nothing gives an empty string.
std::string FoldCodePointInWord(char32_t cp);

// The characters a piece of UTF-8 text types: ASCII as it is, Latin letters
// with accents as their base letter, anything else dropped (broken sequences
// too).
std::string FoldTypedText(const char* utf8);

}  // namespace sagerun
