#pragma once
// A picture holder (JPEG, or PNG): decoded once, when it is loaded, then only
// copied.

#include <SDL.h>

#include <filesystem>
#include <set>
#include <string>

namespace sagerun {

class Picture {
public:
    Picture() = default;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Throws std::runtime_error naming the file when it is missing, is not a
    // regular file, or does not decode; the picture held before stays.
    void LoadFromFile(const std::filesystem::path& file);
    // For a scene's own picture, which must never keep the scene from
    // changing: a file that cannot be loaded leaves a black picture of
    // width x height in the holder, so the scene is drawn without it. Returns
    // the error's text the first time this file fails in this holder, and an
    // empty text otherwise.
    std::string LoadOrBlank(const std::filesystem::path& file, int width, int height);
    // Like LoadOrBlank for a picture drawn over others (a panel): what cannot
    // be loaded is not drawn at all.
    std::string LoadOrNothing(const std::filesystem::path& file);
    void Clear();

    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }
    // The file the picture came from; empty for a blank picture.
    const std::string& FileName() const { return fileName_; }

private:
    SDL_Surface* surface_ = nullptr;
    std::string fileName_;
    std::set<std::filesystem::path> told_;  // files whose failure was reported
};

}  // namespace sagerun
