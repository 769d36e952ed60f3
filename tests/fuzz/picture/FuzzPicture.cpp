// A picture file of DATA/ (the ".dat" JPEGs), a splash picture or a logo: the
// bytes are checked and decoded the way the picture holders and the logo do.
// Anything but a sound JPEG or PNG must end in a PictureError.

#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/PictureDecode.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        SDL_Surface* decoded = DecodePicture(std::span(data, size), PictureKinds::PngOrJpeg);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(decoded);
    } catch (const PictureError&) {
    }
    return 0;
}
