/*
 * Turns free text into one or two shelf rows, or says why that cannot be done. cleanPhrase reduces
 * the text to capitals, apostrophes, hyphens and single spaces; fitPhrase then counts letters,
 * splits where needed and checks lengths, in that order. A text with too few letters is therefore
 * reported as such even when it is also too long. Rows come back filled only with the result Fits.
 */
#include "PhraseFitter.hpp"

#include "QuillboxText.hpp"
#include "TextFolding.hpp"
#include "TopicFile.hpp"

#include <cstdlib>

namespace quillbox {

namespace {

bool isSeparator(char32_t cp) {
    switch (cp) {
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case ' ':
        case '_':
        case '/':
        case '|':
        case 0xA0:
        case 0x1680:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        default: return cp >= 0x2000 && cp <= 0x200A;  // the typographic spaces
    }
}

bool isApostrophe(char32_t cp) {
    return cp == '\'' || cp == '`' || cp == 0xB4 || cp == 0x2BC || cp == 0x2018 || cp == 0x2019 ||
           cp == 0x2032;
}

bool isDash(char32_t cp) {
    return cp == '-' || (cp >= 0x2010 && cp <= 0x2014) || cp == 0x2212;
}

// Skips a space at the start or after another one. A space at the end can still remain, which is
// why cleanPhrase strips the row last.
void appendSpace(std::string& out) {
    if (!out.empty() && out.back() != ' ') out += ' ';
}

// A row without a letter is no row: the saved file would drop it anyway.
std::string rowOrNothing(std::string row) {
    return sagerun::countLetters(row) > 0 ? row : std::string();
}

// The split of a row longer than 16 at one of its spaces: both rows at most
// 16, as even as can be, the upper one the longer when two splits are as even.
bool splitRows(const std::string& text, std::string& upper, std::string& lower) {
    const int length = int(text.size());
    int best = -1;
    for (int i = 0; i < length; ++i) {
        if (text[std::size_t(i)] != ' ') continue;
        const int up = i, low = length - i - 1;
        if (up > kMaxRowLength || low > kMaxRowLength) continue;
        // The <= lets a later split win a tie, which makes the upper row the longer. With 21
        // characters and spaces at 8 and 12, the splits 8/12 and 12/8 are equally uneven, and 12/8
        // is taken.
        if (best < 0 || std::abs(up - low) <= std::abs(best - (length - best - 1))) best = i;
    }
    if (best < 0) return false;
    upper = text.substr(0, std::size_t(best));
    lower = text.substr(std::size_t(best) + 1);
    return true;
}

}  // namespace

std::string cleanPhrase(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (isSeparator(cp)) {
            appendSpace(out);
        } else if (isApostrophe(cp)) {
            out += '\'';
        } else if (isDash(cp)) {
            out += '-';
        } else {
            // One code point can fold to several characters, so each is tested by itself; whatever
            // is not a letter is dropped.
            for (char c : sagerun::FoldCodePointInWord(cp)) {
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
                if (c >= 'A' && c <= 'Z') out += c;
            }
        }
    }
    return sagerun::stripRow(out);
}

FittedPhrase fitPhrase(std::u32string_view text, bool barSplits) {
    FittedPhrase fitted;
    std::string upper, lower;
    const auto bar = barSplits ? text.find(U'|') : std::u32string_view::npos;
    // A side without a letter becomes empty, so "| HELLO" gives only a lower row. Without
    // barSplits the bar is a mere space.
    if (bar != std::u32string_view::npos) {
        upper = rowOrNothing(cleanPhrase(text.substr(0, bar)));
        lower = rowOrNothing(cleanPhrase(text.substr(bar + 1)));
    } else {
        upper = cleanPhrase(text);
    }

    const int letters = sagerun::countLetters(upper) + sagerun::countLetters(lower);
    if (letters == 0) return fitted;  // NoLetter
    if (letters < kMinPhraseLetters) {
        fitted.result = FitResult::FewLetters;
        return fitted;
    }
    // Only text without a bar split is divided here. A bar fixes the rows, so a side longer than
    // 16 falls through to TooLong below.
    if (bar == std::u32string_view::npos && upper.size() > std::size_t(kMaxRowLength)) {
        std::string whole = std::move(upper);
        if (!splitRows(whole, upper, lower)) {
            fitted.result = FitResult::TooLong;
            return fitted;
        }
    }
    if (upper.size() > std::size_t(kMaxRowLength) || lower.size() > std::size_t(kMaxRowLength)) {
        fitted.result = FitResult::TooLong;
        return fitted;
    }
    fitted.result = FitResult::Fits;
    // A split can leave a row of nothing but hyphens or apostrophes; it is emptied here.
    fitted.upper = rowOrNothing(std::move(upper));
    fitted.lower = rowOrNothing(std::move(lower));
    return fitted;
}

}  // namespace quillbox
