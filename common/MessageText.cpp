/*
 * Turns arbitrary bytes into text that can stand in a message. escapeBytes walks the input once,
 * and utf8Length decides whether a byte from 0x80 up starts a character to copy whole. A rejected
 * byte is written as \xNN and the walk moves on by just one byte, so a good character behind a
 * broken one is still kept.
 */
#include "MessageText.hpp"

namespace sagerun {

namespace {

// Length of the well-formed UTF-8 sequence of a printable character at the
// start of `s`, or 0.
std::size_t utf8Length(std::string_view s) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) n = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4) n = 4;
    // Bytes 0x80..0xC1 and 0xF5..0xFF leave n at 0. The size test must come first, because the
    // loop below reads n bytes of the view.
    if (n == 0 || s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b0 == 0xC2 && b1 < 0xA0) return 0;  // the 8-bit control characters
    if (b0 == 0xE0 && b1 < 0xA0) return 0;  // overlong
    if (b0 == 0xED && b1 > 0x9F) return 0;  // surrogates
    if (b0 == 0xF0 && b1 < 0x90) return 0;  // overlong
    if (b0 == 0xF4 && b1 > 0x8F) return 0;  // beyond Unicode
    return n;
}

}  // namespace

std::string escapeBytes(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(bytes.substr(i)) : 0) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            // High half first: 0x1B gives kHex[1] and kHex[11], so \x1B.
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
        }
    }
    return out;
}

std::string quotedPath(const std::filesystem::path& path) {
    return "\"" + escapeBytes(path.native()) + "\"";
}

}  // namespace sagerun
