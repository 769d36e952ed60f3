#pragma once
// Small helpers for the record tests: byte records built field by field and a
// private folder per test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../topics/TestFolder.hpp"

namespace records_test {

using topics_test::listFolder;
using topics_test::readBytes;
using topics_test::TestFolder;
using topics_test::writeBytes;

// A record of `size` zero bytes with fields poked into it.
class Bytes {
public:
    explicit Bytes(std::size_t size, std::uint8_t fill = 0) : b_(size, fill) {}
    Bytes& u8(std::size_t at, std::uint8_t v) {
        b_.at(at) = v;
        return *this;
    }
    Bytes& i32(std::size_t at, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_.at(at + i) = std::uint8_t(u >> (8 * i));
        return *this;
    }
    // A short string: the length byte as given, then the characters.
    Bytes& str(std::size_t at, const std::string& s, int lengthByte = -1) {
        b_.at(at) = std::uint8_t(lengthByte < 0 ? s.size() : lengthByte);
        for (std::size_t i = 0; i < s.size(); ++i) b_.at(at + 1 + i) = std::uint8_t(s[i]);
        return *this;
    }
    Bytes& cut(std::size_t size) {
        b_.resize(size);
        return *this;
    }
    const std::vector<std::uint8_t>& vec() const { return b_; }
    std::string text() const { return std::string(b_.begin(), b_.end()); }

private:
    std::vector<std::uint8_t> b_;
};

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    const std::string s = readBytes(p);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

}  // namespace records_test
