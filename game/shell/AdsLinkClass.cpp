/*
 * Loads the two logo pictures, draws one of them and turns mouse events into a click. Prepare asks
 * OnCheckAndLoadImages what is there and sets the flags that Draw and the mouse handlers test
 * first. The object owns both surfaces and frees them at each new Prepare and at its end.
 */
#include "shell/AdsLinkClass.hpp"

#include <stdexcept>
#include <string>

#include "FileRead.hpp"
#include "MessageText.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/PictureDecode.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

constexpr int kMaxLogoSide = 2048;
constexpr std::size_t kMaxLogoFile = 8u * 1024 * 1024;

// A logo is a PNG (or a JPEG); nothing else is decoded.
SDL_Surface* LoadLogo(const std::filesystem::path& file) {
    const auto bytes = readRegularFile(file, {.maxBytes = kMaxLogoFile, .kind = "picture"});
    SDL_Surface* loaded = nullptr;
    try {
        loaded = DecodePicture(bytes, PictureKinds::PngOrJpeg, kMaxLogoSide);
    } catch (const PictureError& e) {
        throw std::runtime_error("Cannot load the picture " + quotedPath(file) + " (" + e.what() + ")");
    }
    // The conversion makes a new surface, so the decoded one is freed before the result is tested
    // and is released on failure too. The caller owns what is returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error("Cannot convert the picture " + quotedPath(file));
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    return argb;
}

}  // namespace

TAdsLink::~TAdsLink() { FreePictures(); }

void TAdsLink::FreePictures() {
    SDL_FreeSurface(normal_);
    SDL_FreeSurface(hover_);
    // Null pointers make a repeated call harmless, since SDL_FreeSurface ignores null.
    normal_ = hover_ = nullptr;
}

void TAdsLink::Prepare() {
    showLogo_ = false;
    clickable_ = false;
    bool logoNA = false, logoA = false, urlFile = false;
    if (OnCheckAndLoadImages) OnCheckAndLoadImages(*this, logoNA, logoA, urlFile);
    // With no callback set the three answers stay false, and there is no logo.
    showLogo_ = logoNA && logoA;
    clickable_ = urlFile;
    FreePictures();
    if (!showLogo_) return;
    try {
        normal_ = LoadLogo(fsDataDirName / "logo_na.png");
        hover_ = LoadLogo(fsDataDirName / "logo_a.png");
    } catch (...) {
        // When the second picture fails, the first is already loaded and must go too; the caller
        // still gets the exception.
        FreePictures();
        showLogo_ = false;
        throw;
    }
    // Inside uses the size of the normal picture, also while the hover picture is shown.
    Width = normal_->w;
    Height = normal_->h;
}

void TAdsLink::Draw() {
    if (!showLogo_ || !DXDraw) return;
    SDL_Surface* picture = hovered_ ? hover_ : normal_;
    if (!picture) return;
    SDL_Rect dest{Left, Top, 0, 0};
    SDL_BlitSurface(picture, nullptr, DXDraw->Surface(), &dest);
    DXDraw->ReleaseCanvas();
}

void TAdsLink::HoverAt(int x, int y) {
    if (!showLogo_ || !clickable_) return;
    hovered_ = Inside(x, y);
    if (hovered_ && Cursor) Cursor->SetHand();
}

void TAdsLink::PressAt(int x, int y, int) {
    if (!showLogo_ || !clickable_) return;
    hovered_ = pressedInside_ = Inside(x, y);
}

void TAdsLink::ReleaseAt(int x, int y) {
    if (!showLogo_ || !clickable_) return;
    hovered_ = Inside(x, y);
    // A press on the logo that is released elsewhere does nothing, and neither does a press begun
    // outside it.
    if (hovered_ && pressedInside_ && OnLinkClick) OnLinkClick(*this);
}

}  // namespace sagerun
