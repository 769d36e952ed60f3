#pragma once
// Little-endian fields of the fixed-size record files (players, options, hall
// of fame, career saves). Records are decoded field by field from a byte array,
// never copied into structs, so the layout on disk is exactly the one written
// here whatever the compiler does with padding.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace sagerun::record {

inline std::int32_t getInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
    const std::uint32_t u = std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) |
                            (std::uint32_t(bytes[at + 2]) << 16) |
                            (std::uint32_t(bytes[at + 3]) << 24);
    return static_cast<std::int32_t>(u);
}

inline void putInt32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    bytes[at] = std::uint8_t(u);
    bytes[at + 1] = std::uint8_t(u >> 8);
    bytes[at + 2] = std::uint8_t(u >> 16);
    bytes[at + 3] = std::uint8_t(u >> 24);
}

// A short string: one length byte, then `width` character bytes of which only
// the first `length` count. The length byte as stored (so a reader can tell
// that it was out of range) and the characters after clamping it to `width`.
struct ShortString {
    std::uint8_t StoredLength = 0;
    std::string Text;
    bool LengthInRange(std::size_t width) const { return StoredLength <= width; }
};

inline ShortString getShortString(std::span<const std::uint8_t> bytes, std::size_t at,
                                  std::size_t width) {
    ShortString s;
    s.StoredLength = bytes[at];
    const std::size_t n = std::min<std::size_t>(s.StoredLength, width);
    s.Text.assign(reinterpret_cast<const char*>(bytes.data() + at + 1), n);
    return s;
}

// Writes the string cut to `width` characters; the bytes after it are zero.
inline void putShortString(std::span<std::uint8_t> bytes, std::size_t at, std::size_t width,
                           std::string_view text) {
    const std::size_t n = std::min(text.size(), width);
    bytes[at] = static_cast<std::uint8_t>(n);
    std::memcpy(bytes.data() + at + 1, text.data(), n);
    std::memset(bytes.data() + at + 1 + n, 0, width - n);
}

}  // namespace sagerun::record
