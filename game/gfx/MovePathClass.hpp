#pragma once
// A recorded path of a moving picture (a coin, a leaf, the straw ball): 300
// points, one per frame, read from a move record file "<Name>.mrc" of DATA/.
// The file holds exactly 300 points of two 32-bit signed little-endian
// integers, x then y (2400 bytes); a point with x or y = -999 ends the path.

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>

namespace sagerun {

class TMovePath {
   public:
    static constexpr int kPoints = 300;
    static constexpr int kEndMarker = -999;
    static constexpr std::size_t kFileSize = kPoints * 8;

    // A path not loaded ends at once: every point is the end marker.
    TMovePath();

    // Point of step s (1..300); any other step reads as the end marker, so a
    // path whose file has no end marker still ends after point 300.
    SDL_Point At(int step) const;
    static bool IsEnd(SDL_Point p) { return p.x == kEndMarker || p.y == kEndMarker; }
    bool Loaded() const { return loaded_; }

    // Reads the path from its 2400 bytes; throws FileError naming the file
    // when it cannot be read or is shorter. The path is unchanged then.
    void LoadFromFile(const std::filesystem::path& file);
    // From the bytes of a record (fewer than 2400: false, nothing changes).
    bool LoadFromBytes(const std::string& bytes);

   private:
    std::array<SDL_Point, kPoints> points_;
    bool loaded_ = false;
};

}  // namespace sagerun
