#pragma once
// The structure of a picture, checked before any decoder sees it. The image
// libraries trust what a file says about itself: a PNG chunk whose length runs
// past the data made the decoder read a stale chunk again and again, and a
// JPEG that claims a huge size makes it allocate and decode all of it. These
// checks walk the file within its bytes and refuse what the game never ships.
// Only PNG and JPEG are pictures to the game.

#include <cstdint>
#include <span>
#include <stdexcept>

namespace sagerun {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PictureFormat { Png, Jpeg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// The largest width or height of any picture the game loads.
inline constexpr int kMaxPictureSide = 4096;

// PNG: the signature, then every chunk within the bytes (length, type of
// letters), IHDR first with a size of 1..maxSide and a valid colour type and
// bit depth, at least one IDAT, and IEND. Throws PictureError saying what is
// wrong.
PictureInfo checkPng(std::span<const std::uint8_t> bytes, int maxSide = kMaxPictureSide);

// JPEG: the start marker, then every marker segment within the bytes up to the
// end of the image, one frame header of 1..maxSide with 1..4 components
// before the first scan, and a bounded number of scans. Throws PictureError.
PictureInfo checkJpeg(std::span<const std::uint8_t> bytes, int maxSide = kMaxPictureSide);

// Whichever of the two the bytes start like; anything else is refused.
PictureInfo checkPicture(std::span<const std::uint8_t> bytes, int maxSide = kMaxPictureSide);

}  // namespace sagerun
