#pragma once
// A JPEG picture holder: decoded once, when it is loaded, then only copied.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace sagerun {

class Picture {
public:
    Picture() = default;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Throws std::runtime_error naming the file when it is missing or does
    // not decode; the picture held before stays.
    void LoadFromFile(const std::filesystem::path& file);
    void Clear();

    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }
    const std::string& FileName() const { return fileName_; }

private:
    SDL_Surface* surface_ = nullptr;
    std::string fileName_;
};

}  // namespace sagerun
