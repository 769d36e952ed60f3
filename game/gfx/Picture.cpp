#include "gfx/Picture.hpp"

#include <SDL_image.h>

#include <stdexcept>
#include <system_error>

namespace sagerun {

namespace {
constexpr int kMaxSide = 4096;
}

Picture::~Picture() { Clear(); }

void Picture::Clear() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    fileName_.clear();
}

void Picture::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error("Cannot open file \"" + file.string() + "\". No such file.");
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) throw std::runtime_error("Cannot open file \"" + file.string() + "\".");
    // The ".dat" pictures are JPEG files under another extension: the decoder
    // goes by the content, not by the name.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded)
        throw std::runtime_error("Picture \"" + file.string() + "\" is damaged: " + IMG_GetError());
    if (decoded->w > kMaxSide || decoded->h > kMaxSide) {
        SDL_FreeSurface(decoded);
        throw std::runtime_error("Picture \"" + file.string() + "\" is too large.");
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted) throw std::runtime_error("Picture \"" + file.string() + "\": " + SDL_GetError());
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    Clear();
    surface_ = converted;
    fileName_ = file.filename().string();
}

}  // namespace sagerun
