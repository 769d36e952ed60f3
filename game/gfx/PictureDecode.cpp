/*
 * Checks a picture's bytes, decodes them with the PNG or JPEG decoder the check named, and
 * compares the resulting size.
 */
#include "gfx/PictureDecode.hpp"

#include <SDL_image.h>

#include <string>

#include "MessageText.hpp"

namespace sagerun {

SDL_Surface* DecodePicture(std::span<const std::uint8_t> bytes, PictureKinds kinds, int maxSide) {
    const PictureInfo info =
        kinds == PictureKinds::PngOnly ? checkPng(bytes, maxSide) : checkPicture(bytes, maxSide);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) throw PictureError(SDL_GetError());
    SDL_Surface* decoded =
        info.format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The decoders leave the stream open, so it is closed here on success and failure alike; the
    // surface holds its own pixels.
    SDL_RWclose(rw);
    if (!decoded) throw PictureError("does not decode: " + escapeBytes(IMG_GetError()));
    if (decoded->w != info.width || decoded->h != info.height) {
        SDL_FreeSurface(decoded);
        throw PictureError("decodes to another size than it says");
    }
    return decoded;
}

}  // namespace sagerun
