/*
 * Draws text, shapes and pictures straight into one 32-bit software surface that lives as long as
 * the object. Text goes through OpenFont, which opens each font on first use and keeps it until
 * the destructor. Rectangles and pictures use SDL's own clipped fills and blits, while lines write
 * single pixels through PutPixel, which does its own bounds check. MoveTo and LineTo share a pen
 * position, so successive LineTo calls form a connected path.
 */
#include "gfx/BackSurface.hpp"

#include <cstdlib>
#include <stdexcept>

#include "FileRead.hpp"
#include "MessageText.hpp"
#include "gfx/Picture.hpp"

namespace sagerun {

BackSurface::BackSurface(std::filesystem::path fontFolder) : fontFolder_(std::move(fontFolder)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSurfaceWidth, kSurfaceHeight, 32,
                                              SDL_PIXELFORMAT_XRGB8888);
    if (!surface_) throw std::runtime_error(std::string("Cannot create the back surface: ") +
                                            SDL_GetError());
    SDL_FillRect(surface_, nullptr, 0);
}

// Each map entry has a handle of its own, even when two styles fall back to the same regular face,
// so no font is closed twice. Entries can be null.
BackSurface::~BackSurface() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    SDL_FreeSurface(surface_);
}

Uint32 BackSurface::MapColour(SDL_Color c) const {
    return SDL_MapRGB(surface_->format, c.r, c.g, c.b);
}

// Returns the cached font, or null for one that could not be opened and has no substitute. A
// failure throws on the first request only; later calls get what the map holds.
TTF_Font* BackSurface::OpenFont(const CanvasFont& f) {
    // Colour is not part of the key, because it is applied when the text is rendered; one font
    // serves all colours.
    auto key = std::make_tuple(f.face, f.size, f.style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start the font engine: ") + TTF_GetError());
    const bool mono = f.face == "Courier New";
    std::string file = mono ? "LiberationMono-" : "LiberationSans-";
    // Italic is ignored for the mono family: Courier New in bold italic gives LiberationMono-Bold.
    if ((f.style & fsBold) && (f.style & fsItalic) && !mono)
        file += "BoldItalic";
    else if (f.style & fsBold)
        file += "Bold";
    else if ((f.style & fsItalic) && !mono)
        file += "Italic";
    else
        file += "Regular";
    // The font library opens the file itself: never hand it a FIFO or a device.
    auto open = [&](const std::string& name) -> TTF_Font* {
        const auto path = (fontFolder_ / (name + ".ttf")).string();
        return isRegularFile(path) ? TTF_OpenFontDPI(path.c_str(), f.size, 96, 96) : nullptr;
    };
    TTF_Font* font = open(file);
    if (font) return fonts_[key] = font;
    // Told once; from then on the family's regular face stands in, or the
    // text is left out, and every frame draws the rest.
    const std::string regular = mono ? "LiberationMono-Regular" : "LiberationSans-Regular";
    TTF_Font* stand = regular != file ? open(regular) : nullptr;
    // Stored before the throw, even when null, so that the next request finds an entry and does
    // not throw again.
    fonts_[key] = stand;
    throw std::runtime_error("Cannot open the font " +
                             quotedPath(fontFolder_ / (file + ".ttf")) +
                             (stand ? "; its regular face is used instead"
                                    : "; text in it is left out"));
}

void BackSurface::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    TTF_Font* font = OpenFont(Font);
    if (!font) return;
    // Solid rendering gives a palette surface with a colour key, so the blit leaves the background
    // between the strokes untouched. The bytes are read as Latin-1.
    SDL_Surface* glyphs = TTF_RenderText_Solid(font, text.c_str(), Font.colour);
    if (!glyphs) return;
    SDL_Rect dest{x, y, 0, 0};
    SDL_BlitSurface(glyphs, nullptr, surface_, &dest);
    SDL_FreeSurface(glyphs);
}

// Gives 0 when the font is left out. Like TextOut, it can throw on the first request for a font.
int BackSurface::TextWidth(const std::string& text) {
    int w = 0, h = 0;
    if (TTF_Font* font = OpenFont(Font)) TTF_SizeText(font, text.c_str(), &w, &h);
    return w;
}

void BackSurface::FillRect(int x1, int y1, int x2, int y2, SDL_Color colour) {
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_FillRect(surface_, &r, MapColour(colour));
}

// Like GDI: the outline is drawn with the pen, the inside filled with the
// brush unless the brush is clear; the right and bottom edges are exclusive.
void BackSurface::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    if (!BrushClear) FillRect(x1, y1, x2, y2, BrushColour);
    const Uint32 pen = MapColour(PenColour);
    // Drawn after the fill so the pen covers its border. For corners (0,0) and (10,5) the bottom
    // edge is row 4 and the right edge column 9.
    SDL_Rect edges[4] = {{x1, y1, x2 - x1, 1}, {x1, y2 - 1, x2 - x1, 1},
                         {x1, y1, 1, y2 - y1}, {x2 - 1, y1, 1, y2 - y1}};
    for (auto& e : edges) SDL_FillRect(surface_, &e, pen);
}

void BackSurface::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void BackSurface::PutPixel(int x, int y, Uint32 colour) {
    // This writes to memory directly, without SDL's clipping, so a line leaving the surface
    // depends on this check.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    // The pitch is in bytes and may exceed the visible width, so the row is found on a byte
    // pointer before the cast to pixels.
    auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    reinterpret_cast<Uint32*>(row)[x] = colour;
}

// Bresenham; like GDI the end point itself is not drawn.
void BackSurface::LineTo(int x, int y) {
    const Uint32 pen = MapColour(PenColour);
    int x0 = penX_, y0 = penY_;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        PutPixel(x0, y0, pen);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    MoveTo(x, y);
}

void BackSurface::Draw(int x, int y, const Picture& picture) {
    if (!picture.Surface()) return;
    SDL_Rect dest{x, y, 0, 0};
    SDL_BlitSurface(picture.Surface(), nullptr, surface_, &dest);
}

void BackSurface::StretchDraw(const SDL_Rect& dest, const Picture& picture) {
    if (!picture.Surface()) return;
    // SDL writes the clipped rectangle back, so it gets a copy of the caller's.
    SDL_Rect d = dest;
    SDL_BlitScaled(picture.Surface(), nullptr, surface_, &d);
}

}  // namespace sagerun
