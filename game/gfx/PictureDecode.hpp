#pragma once
// Turns the bytes of a picture into a surface. The bytes are checked first
// (common/PictureCheck.hpp) and then handed to the decoder of their own
// format: the game's pictures are PNG and JPEG, and the image library is never
// asked to guess at anything else.

#include <SDL.h>

#include <cstdint>
#include <span>

#include "PictureCheck.hpp"

namespace sagerun {

enum class PictureKinds { PngOnly, PngOrJpeg };

// A new surface the caller frees. Throws PictureError saying what is wrong.
SDL_Surface* DecodePicture(std::span<const std::uint8_t> bytes, PictureKinds kinds,
                           int maxSide = kMaxPictureSide);

}  // namespace sagerun
