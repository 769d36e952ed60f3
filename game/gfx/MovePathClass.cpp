/*
 * Turns a move record of 300 little-endian points into SDL points looked up by step number,
 * counted from 1. LoadFromFile reads the bytes, LoadFromBytes decodes them, and At answers a step
 * outside 1..300 with the end marker.
 */
#include "gfx/MovePathClass.hpp"

#include <cstdint>

#include "RegularFile.hpp"

namespace sagerun {

namespace {
std::int32_t ReadInt32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(v);
}
}  // namespace

TMovePath::TMovePath() {
    points_.fill(SDL_Point{kEndMarker, kEndMarker});
}

SDL_Point TMovePath::At(int step) const {
    if (step < 1 || step > kPoints) return SDL_Point{kEndMarker, kEndMarker};
    return points_[std::size_t(step - 1)];
}

bool TMovePath::LoadFromBytes(const std::string& bytes) {
    // The length is tested before the first write, so a short record leaves the points and loaded_
    // as they were, and the last read, at byte 2396, stays inside.
    if (bytes.size() < kFileSize) return false;
    for (std::size_t i = 0; i < std::size_t(kPoints); ++i)
        points_[i] = SDL_Point{ReadInt32(bytes, i * 8), ReadInt32(bytes, i * 8 + 4)};
    loaded_ = true;
    return true;
}

void TMovePath::LoadFromFile(const std::filesystem::path& file) {
    const std::string bytes = readRegularFile(file, kFileSize, "move path", LinkRule::Follow);
    if (!LoadFromBytes(bytes))
        throw FileError(file, "The move path \"" + file.string() + "\" is damaged (" +
                        std::to_string(bytes.size()) + " of " + std::to_string(kFileSize) +
                        " bytes).");
}

}  // namespace sagerun
