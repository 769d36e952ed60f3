/*
 * Folds Latin letters to plain ones through two tables indexed by code point. FoldCodePoint gives
 * one char per code point, with '\0' meaning no letter; FoldCodePointInWord puts the two-letter
 * spellings before it, and FoldTypedText decodes UTF-8 and feeds it one code point at a time.
 */
#include "TextFolding.hpp"

namespace sagerun {

char FoldCodePoint(char32_t cp) {
    if (cp < 0x80) return char(cp);
    static const char latin1[] =  // U+00C0 .. U+00FF
        "AAAAAAACEEEEIIII"
        "DNOOOOO*OUUUUYTs"
        "aaaaaaaceeeeiiii"
        "dnooooo/ouuuuyty";
    if (cp >= 0xC0 && cp <= 0xFF) {
        // The marks '*' and '/' hold the places of U+00D7 and U+00F7, the multiplication and
        // division signs, which are no letters.
        const char c = latin1[cp - 0xC0];
        return c == '*' || c == '/' ? '\0' : c;
    }
    if (cp >= 0x100 && cp <= 0x17F) {
        // U+0138, U+0149 and U+0178 have no partner and shift the pairs behind them: U+0141 is at
        // offset 65 and gives 'L'.
        static const char extA[] =  // U+0100 .. U+017F, pairs of capital and small
            "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRr"
            "RrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
        return extA[cp - 0x100];
    }
    return '\0';
}

std::string FoldCodePointInWord(char32_t cp) {
    switch (cp) {
        case 0xDF: return "ss";    // sharp s
        case 0x1E9E: return "SS";  // capital sharp s
        case 0xC6: return "AE";
        case 0xE6: return "ae";
        case 0x152: return "OE";
        case 0x153: return "oe";
        case 0x132: return "IJ";
        case 0x133: return "ij";
        case 0xDE: return "TH";  // thorn
        case 0xFE: return "th";
        default: break;
    }
    const char c = FoldCodePoint(cp);
    return c ? std::string(1, c) : std::string();
}

std::string FoldTypedText(const char* s) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        char32_t cp = 0;
        int extra = 0;
        if (*p < 0x80) {
            cp = *p;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives 3, then 0xE9, which folds to 'e'.
            cp = (cp << 6) | (*p & 0x3F);
        }
        // The byte that broke the sequence was not consumed, so it is read again as a new start;
        // the final zero ends the text this way.
        if (!ok) continue;
        if (const char c = FoldCodePoint(cp)) out += c;
    }
    return out;
}

}  // namespace sagerun
