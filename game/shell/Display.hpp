#pragma once
// Shows the back surface: a window of 640 x 480, or the whole screen with the
// picture scaled up with sharp pixels, its shape kept and the rest black.
// Whatever size the window really gets (a desktop may give it another), and
// whenever that size changes, the whole picture is shown in it. The back
// surface is kept by the game; each Present uploads it to one streaming
// texture.
//
// The renderer is SDL's software one drawing straight into the window (no
// GL context to create, which on a software GL costs a third of a second);
// SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment
// still choose another.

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
    // Where the picture lies in the window, in window pixels.
    SDL_Rect PictureRect() const;

    SDL_Window* Window() const { return window_; }
    Uint32 WindowID() const { return SDL_GetWindowID(window_); }
    void SetHandCursor(bool hand);
    void SetPointerHidden(bool hidden);
    // Moves the mouse pointer to a point of the surface (a desktop may refuse).
    void WarpPointer(int sx, int sy);

private:
    // Full screen by hand where no window manager would do it: the window
    // is moved over the whole screen it is on, and back.
    void CoverScreen(bool on);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool pointerHidden_ = false;
    bool fullScreen_ = false;
    bool coveredByHand_ = false;
    int savedX_ = SDL_WINDOWPOS_CENTERED, savedY_ = SDL_WINDOWPOS_CENTERED;
};

// True on an X display where no window manager runs (nobody would honour a
// request for full screen).
bool WithoutWindowManager(SDL_Window* window);

}  // namespace sagerun
