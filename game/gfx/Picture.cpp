#include "gfx/Picture.hpp"

#include <stdexcept>

#include "FileRead.hpp"
#include "MessageText.hpp"
#include "gfx/PictureDecode.hpp"

namespace sagerun {

namespace {
// A 4096 x 4096 JPEG of noise is about 20 MB; no picture of the game comes close.
constexpr std::size_t kMaxPictureFile = 32u * 1024 * 1024;
}  // namespace

Picture::~Picture() { Clear(); }

void Picture::Clear() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    fileName_.clear();
}

void Picture::LoadFromFile(const std::filesystem::path& file) {
    // Throws FileError (a runtime_error) naming the file.
    const auto bytes = readRegularFile(file, {.maxBytes = kMaxPictureFile, .kind = "picture"});
    SDL_Surface* decoded = nullptr;
    try {
        // The ".dat" pictures are JPEG files under another extension: the
        // format is told by the content, not by the name.
        decoded = DecodePicture(bytes, PictureKinds::PngOrJpeg);
    } catch (const PictureError& e) {
        throw std::runtime_error("Picture " + quotedPath(file) + " is damaged (" + e.what() + ").");
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted)
        throw std::runtime_error("Picture " + quotedPath(file) + ": " + SDL_GetError());
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    Clear();
    surface_ = converted;
    fileName_ = file.filename().string();
}

std::string Picture::LoadOrBlank(const std::filesystem::path& file, int width, int height) {
    std::string told = LoadOrNothing(file);
    if (!surface_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
        if (surface_) {
            SDL_FillRect(surface_, nullptr, 0);
            SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        }
    }
    return told;
}

std::string Picture::LoadOrNothing(const std::filesystem::path& file) {
    try {
        LoadFromFile(file);
        told_.erase(file);
        return {};
    } catch (const std::exception& e) {
        Clear();
        return told_.insert(file).second ? e.what() : std::string();
    }
}

}  // namespace sagerun
