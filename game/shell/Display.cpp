#include "shell/Display.hpp"

#include <stdexcept>
#include <string>

#include "gfx/BackSurface.hpp"

namespace sagerun {

Display::Display() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("Sagerun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kSurfaceWidth, kSurfaceHeight, SDL_WINDOW_SHOWN);
    if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer_, kSurfaceWidth, kSurfaceHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kSurfaceWidth, kSurfaceHeight);
    if (!texture_) throw std::runtime_error(std::string("Cannot create the screen texture: ") +
                                            SDL_GetError());
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Display::~Display() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Display::Present(SDL_Surface* back) {
    SDL_UpdateTexture(texture_, nullptr, back->pixels, back->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Display::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &savedX_, &savedY_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, kSurfaceWidth, kSurfaceHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_SetCursor(arrow_);
        handShown_ = false;
    }
    fullScreen_ = on;
}

void Display::RestoreFromMaximised() {
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, kSurfaceWidth, kSurfaceHeight);
    SDL_SetWindowPosition(window_, 0, 0);
}

void Display::WindowToSurface(int wx, int wy, int& sx, int& sy) const {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    sx = int(lx);
    sy = int(ly);
}

void Display::SetHandCursor(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

void Display::SetPointerHidden(bool hidden) {
    if (hidden == pointerHidden_) return;
    pointerHidden_ = hidden;
    SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

void Display::WarpPointer(int sx, int sy) {
    int wx = sx, wy = sy;
    SDL_RenderLogicalToWindow(renderer_, float(sx), float(sy), &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
}

}  // namespace sagerun
