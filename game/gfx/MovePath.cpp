/*
 * Reads a 300-point move record into an array and hands the points out by number. Load gets the
 * file's bytes and passes them to Decode, which resets the path first and fills it only when a
 * full record is there, so a failed read leaves no old points behind.
 */
#include "gfx/MovePath.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "FileRead.hpp"
#include "MessageText.hpp"

namespace sagerun {

namespace {

// Builds the value from the highest byte down, so the machine's own byte order does not matter: 19
// FC FF FF gives -999. A value of -5000 is clamped to -999 and so ends the path.
int Coordinate(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    const auto signedValue = static_cast<std::int32_t>(v);
    return std::clamp<std::int32_t>(signedValue, TMovePath::kMinCoord, TMovePath::kMaxCoord);
}

}  // namespace

const TMovePoint& TMovePath::Point(int n) const {
    static const TMovePoint kEndPoint;
    if (n < 1 || n > kPoints) return kEndPoint;
    return points_[n - 1];
}

bool TMovePath::Decode(std::string_view bytes) {
    points_.fill(TMovePoint{});
    loaded_ = false;
    if (bytes.size() < std::size_t(kRecordBytes)) return false;
    for (int i = 0; i < kPoints; ++i) {
        points_[i].X = Coordinate(bytes, std::size_t(i) * 8);
        points_[i].Y = Coordinate(bytes, std::size_t(i) * 8 + 4);
    }
    loaded_ = true;
    return true;
}

std::string TMovePath::Load(const std::filesystem::path& file) {
    std::string bytes;
    try {
        const auto raw = readRegularFile(
            file, {.maxBytes = std::size_t(kRecordBytes), .refuseLarger = false, .kind = "move path"});
        bytes.assign(raw.begin(), raw.end());
    } catch (const std::exception& e) {
        Decode({});
        return e.what();
    }
    if (Decode(bytes)) return "";
    return "The move path " + quotedPath(file) + " is too short (" + std::to_string(bytes.size()) +
           " of " + std::to_string(kRecordBytes) + " bytes)";
}

}  // namespace sagerun
