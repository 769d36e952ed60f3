#pragma once
// A recorded move path (".mrc"): 300 points, one a frame, each two 32-bit
// signed little-endian integers X then Y (2400 bytes). A point carrying -999
// in either coordinate ends the path. Leaves, the straw ball and the coins
// follow these.
//
// A path that could not be read is all end markers: whatever follows it
// ends at its first point and is never seen.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace sagerun {

struct TMovePoint {
    int X = -999, Y = -999;
};

class TMovePath {
   public:
    static constexpr int kPoints = 300;
    static constexpr int kRecordBytes = kPoints * 8;
    static constexpr int kEnd = -999;
    // Coordinates are kept within these bounds, so a wild value can neither
    // overflow a sum nor send a picture miles away; anything below the end
    // marker counts as the end marker.
    static constexpr int kMinCoord = kEnd, kMaxCoord = 4000;

    // Point n, 1..kPoints; any other n reads as the end marker.
    const TMovePoint& Point(int n) const;
    static bool IsEnd(const TMovePoint& p) { return p.X == kEnd || p.Y == kEnd; }

    // The first record of the bytes; false (and the path all end markers)
    // when there are fewer than kRecordBytes.
    bool Decode(std::string_view bytes);
    // Reads the file (a regular file only, at most one record). Returns ""
    // when the path was read, else the reason; the path is then empty.
    std::string Load(const std::filesystem::path& file);
    bool Loaded() const { return loaded_; }

   private:
    std::array<TMovePoint, kPoints> points_{};
    bool loaded_ = false;
};

}  // namespace sagerun
