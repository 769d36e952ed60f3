#pragma once
// Fitting a phrase of a word list onto the shelf the way a player would type
// it: accents folded to A..Z, upper case, characters a row cannot hold dropped,
// up to 16 characters in one row, a longer phrase split between two words into
// two rows of at most 16.

#include <string>
#include <string_view>

namespace quillbox {

enum class FitResult {
    Fits,
    NoLetter,    // not a single letter A..Z once folded
    FewLetters,  // fewer than 4 letters over both rows (Add refuses those too)
    TooLong,     // no split between words gives two rows of at most 16
};

struct FittedPhrase {
    FitResult result = FitResult::NoLetter;
    std::string upper;  // both rows stripped; the lower row may be empty
    std::string lower;
};

// The text as a row holds it: letters folded and upper-cased, apostrophes and
// hyphens kept (typographic ones too), white space, '_', '/' and '|' as
// spaces, every other character dropped, runs of spaces made one, no spaces at
// either end.
std::string cleanPhrase(std::u32string_view text);

// Fits one phrase. With `barSplits` the first '|' of the text gives the split
// itself (the upper row before it, the lower row after it, each at most 16).
FittedPhrase fitPhrase(std::u32string_view text, bool barSplits);

}  // namespace quillbox
