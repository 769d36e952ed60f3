#pragma once
// Shows the back surface: a window of 640 x 480, or the whole desktop with the
// picture scaled up with sharp pixels and letterboxed. The back surface is
// kept by the game; each Present uploads it to one streaming texture.

#include <SDL.h>

namespace sagerun {

class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Present(SDL_Surface* backSurface);
    bool FullScreen() const { return fullScreen_; }
    // Switches to the requested mode; nothing happens when it is in force.
    void SetFullScreen(bool on);
    void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
    // A maximised window goes back to its normal size at (0, 0).
    void RestoreFromMaximised();

    // Surface coordinates of a window point (the window may be scaled).
    void WindowToSurface(int wx, int wy, int& sx, int& sy) const;

    SDL_Window* Window() const { return window_; }
    Uint32 WindowID() const { return SDL_GetWindowID(window_); }
    void SetHandCursor(bool hand);
    void SetPointerHidden(bool hidden);
    // Moves the mouse pointer to a point of the surface (a desktop may refuse).
    void WarpPointer(int sx, int sy);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool pointerHidden_ = false;
    bool fullScreen_ = false;
    int savedX_ = SDL_WINDOWPOS_CENTERED, savedY_ = SDL_WINDOWPOS_CENTERED;
};

}  // namespace sagerun
