/*
 * Owns the window, its renderer, the streaming texture and two cursors, and brings the game's back
 * surface to the screen. Present copies the surface into the texture and lets the renderer scale
 * it; the same logical size serves to convert mouse points in both directions. SetFullScreen
 * chooses between SDL's full screen and covering the screen by hand, and remembers which it used.
 * The pointer methods keep their last state and skip calls that change nothing.
 */
#include "shell/Display.hpp"

#include <stdexcept>
#include <string>

#include "gfx/BackSurface.hpp"
#include "shell/StartupTrace.hpp"

namespace sagerun {

Display::Display() {
    // The hints must come first: SDL reads the driver when it creates the renderer and the scale
    // quality when it creates the texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Set at the lowest weight: the environment's choice wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = SDL_CreateWindow("Sagerun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kSurfaceWidth, kSurfaceHeight, SDL_WINDOW_SHOWN);
    if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    TracePhase("window created");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // The first try lets SDL choose a driver, following the hint; if that fails, the software
    // renderer is asked for by name.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    TracePhase("renderer created");
    // The renderer letterboxes the picture into whatever size the window
    // has, and follows every change of it.
    SDL_RenderSetLogicalSize(renderer_, kSurfaceWidth, kSurfaceHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kSurfaceWidth, kSurfaceHeight);
    if (!texture_) throw std::runtime_error(std::string("Cannot create the screen texture: ") +
                                            SDL_GetError());
    // A missing cursor is not an error: the pointer stays null, which the destructor checks and
    // SDL_SetCursor takes as a mere redraw.
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Display::~Display() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    // The texture belongs to the renderer and the renderer to the window, so they go in this
    // order.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Display::Present(SDL_Surface* back) {
    // The bytes are copied without conversion, so the back surface must have the texture's size
    // and its XRGB8888 layout. The pitch allows for padded rows.
    SDL_UpdateTexture(texture_, nullptr, back->pixels, back->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing also paints the bars beside the picture, which the copy below does not reach.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Display::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &savedX_, &savedY_);
        // Asking for full screen where no window manager runs changes only
        // SDL's idea of the window, not the window: it is done by hand there.
        coveredByHand_ = WithoutWindowManager(window_);
        if (coveredByHand_)
            CoverScreen(true);
        else
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // The way back follows the way in, as stored, and does not ask again whether a window
        // manager runs.
        if (coveredByHand_)
            CoverScreen(false);
        else
            SDL_SetWindowFullscreen(window_, 0);
        coveredByHand_ = false;
        SDL_SetWindowSize(window_, kSurfaceWidth, kSurfaceHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_SetCursor(arrow_);
        // Kept in step with the arrow just set; otherwise SetHandCursor could take the hand for
        // already shown and return early.
        handShown_ = false;
    }
    fullScreen_ = on;
}

void Display::CoverScreen(bool on) {
    if (on) {
        int index = SDL_GetWindowDisplayIndex(window_);
        SDL_Rect screen{0, 0, kSurfaceWidth, kSurfaceHeight};
        // If the display or its bounds cannot be found, the window is left as it is.
        if (index < 0 || SDL_GetDisplayBounds(index, &screen) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        // The screen's own origin is needed: a second monitor to the right of one 1920 wide starts
        // at x 1920, not 0.
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    } else {
        // Only the border comes back here; SetFullScreen sets the size and position afterwards.
        SDL_SetWindowBordered(window_, SDL_TRUE);
    }
}

void Display::RestoreFromMaximised() {
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, kSurfaceWidth, kSurfaceHeight);
    SDL_SetWindowPosition(window_, 0, 0);
}

void Display::WindowToSurface(int wx, int wy, int& sx, int& sy) const {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    // Fractions are cut off. A point in the black bars gives coordinates outside the surface, so
    // callers must expect them.
    sx = int(lx);
    sy = int(ly);
}

SDL_Rect Display::PictureRect() const {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Converts two opposite corners. In a window of 1920 x 1080 the scale is 2.25, the corners
    // fall at (240, 0) and (1680, 1080), and the result is 1440 x 1080 at x 240.
    SDL_RenderLogicalToWindow(renderer_, 0, 0, &x1, &y1);
    SDL_RenderLogicalToWindow(renderer_, float(kSurfaceWidth), float(kSurfaceHeight), &x2, &y2);
    return SDL_Rect{x1, y1, x2 - x1, y2 - y1};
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
    // SDL reports the warp as mouse motion, so it comes back through the event queue like a real
    // move.
    SDL_WarpMouseInWindow(window_, wx, wy);
}

}  // namespace sagerun
