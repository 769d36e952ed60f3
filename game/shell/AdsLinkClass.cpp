#include "shell/AdsLinkClass.hpp"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "gfx/BackSurface.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

constexpr int kMaxLogoSide = 2048;

SDL_Surface* LoadLogo(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw std::runtime_error("Cannot load the picture " + file.string());
    if (loaded->w > kMaxLogoSide || loaded->h > kMaxLogoSide) {
        SDL_FreeSurface(loaded);
        throw std::runtime_error("The picture " + file.string() + " is too large");
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error("Cannot convert the picture " + file.string());
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    return argb;
}

}  // namespace

TAdsLink::~TAdsLink() { FreePictures(); }

void TAdsLink::FreePictures() {
    SDL_FreeSurface(normal_);
    SDL_FreeSurface(hover_);
    normal_ = hover_ = nullptr;
}

void TAdsLink::Prepare() {
    showLogo_ = false;
    clickable_ = false;
    bool logoNA = false, logoA = false, urlFile = false;
    if (OnCheckAndLoadImages) OnCheckAndLoadImages(*this, logoNA, logoA, urlFile);
    showLogo_ = logoNA && logoA;
    clickable_ = urlFile;
    FreePictures();
    if (!showLogo_) return;
    try {
        normal_ = LoadLogo(fsDataDirName / "logo_na.png");
        hover_ = LoadLogo(fsDataDirName / "logo_a.png");
    } catch (...) {
        FreePictures();
        showLogo_ = false;
        throw;
    }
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
    if (hovered_ && pressedInside_ && OnLinkClick) OnLinkClick(*this);
}

}  // namespace sagerun
