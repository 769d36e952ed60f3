#pragma once
// The back surface every frame is drawn on: 640 x 480, 32-bit XRGB8888, kept
// between frames (nothing clears it), plus a small GDI-like canvas for text,
// rectangles, lines and pictures.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace sagerun {

class Picture;

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 480;

enum FontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2 };

struct CanvasFont {
    std::string face = "Arial";  // "Arial" and "MS Sans Serif" map to Liberation Sans,
                                 // "Courier New" to Liberation Mono
    int size = 10;               // points at 96 dpi
    unsigned style = fsNone;
    SDL_Color colour{0, 0, 0, 255};
};

class BackSurface {
public:
    explicit BackSurface(std::filesystem::path fontFolder);
    ~BackSurface();
    BackSurface(const BackSurface&) = delete;
    BackSurface& operator=(const BackSurface&) = delete;

    SDL_Surface* Surface() const { return surface_; }

    // False while the surface is being set up or torn down; a frame that
    // cannot draw is skipped whole.
    bool CanDraw() const { return canDraw_; }
    void SetCanDraw(bool on) { canDraw_ = on; }

    // Canvas. Text is drawn with a clear background.
    CanvasFont Font;
    SDL_Color PenColour{0, 0, 0, 255};
    SDL_Color BrushColour{255, 255, 255, 255};
    bool BrushClear = false;

    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2, SDL_Color colour);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Draw(int x, int y, const Picture& picture);
    void StretchDraw(const SDL_Rect& dest, const Picture& picture);
    // Ends a group of canvas drawing. Our canvas draws straight onto the back
    // surface, so there is nothing to flush; the call marks the point where
    // catalogue drawing takes over.
    void ReleaseCanvas() {}

    Uint32 MapColour(SDL_Color c) const;

private:
    TTF_Font* OpenFont(const CanvasFont& f);
    void PutPixel(int x, int y, Uint32 colour);

    SDL_Surface* surface_ = nullptr;
    bool canDraw_ = true;
    std::filesystem::path fontFolder_;
    std::map<std::tuple<std::string, int, unsigned>, TTF_Font*> fonts_;
    int penX_ = 0, penY_ = 0;
};

}  // namespace sagerun
