#pragma once
// Test sheets for drawing tests: a catalogue of tiny sheets whose frames can
// be told apart by colour, and a reader that says which sheet and frame was
// drawn at a pixel of the back surface.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CatalogueFile.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun::testkit {

// Frame n of sheet `id` is a solid block of colour (id, n + 1, 0x5A).
inline SDL_Color FrameColour(int id, int n) { return {Uint8(id), Uint8(n + 1), 0x5A, 255}; }

// Encoded in memory: no files, so test programs running side by side cannot
// trip over each other.
inline std::vector<std::uint8_t> SheetPng(int id, int frames, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frames * w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int n = 0; n < frames; ++n) {
        SDL_Rect r{n * w, 0, w, h};
        const SDL_Color c = FrameColour(id, n);
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    }
    std::vector<std::uint8_t> png(std::size_t(s->w) * s->h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), int(png.size()));
    IMG_SavePNG_RW(s, rw, 0);
    png.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
}

struct Sheet {
    std::string name;
    int frames;
    int w = 4, h = 4;  // frame size
};

// A catalogue holding the sheets; sheet i gets id i + 1.
inline std::unique_ptr<ImageList> MakeCatalogue(const std::vector<Sheet>& sheets) {
    std::vector<ImageItemData> items;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        ImageItemData d;
        d.name = sheets[i].name;
        d.png = SheetPng(int(i) + 1, sheets[i].frames, sheets[i].w, sheets[i].h);
        d.patternWidth = sheets[i].w;
        d.patternHeight = sheets[i].h;
        d.transparent = false;
        items.push_back(std::move(d));
    }
    auto list = std::make_unique<ImageList>();
    list->LoadFromItems(std::move(items), "test sheets");
    return list;
}

// Which sheet (1-based, 0 for none of ours) and frame was drawn at a pixel.
struct Drawn {
    int sheet = 0;
    int frame = -1;
    bool operator==(const Drawn& o) const { return sheet == o.sheet && frame == o.frame; }
};

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "sheet " << d.sheet << " frame " << d.frame;
}

inline Uint32 PixelAt(const BackSurface& surface, int x, int y) {
    SDL_Surface* s = surface.Surface();
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
           0xFFFFFF;
}

// Which sheet and frame was copied (not blended) to the pixel.
inline Drawn DrawnAt(const BackSurface& surface, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(PixelAt(surface, x, y), surface.Surface()->format, &r, &g, &b);
    if (b != 0x5A || g == 0) return {};
    return {r, g - 1};
}

// The pixel a frame blended with `alpha` onto black leaves.
inline Uint32 BlendedOnBlack(const BackSurface& surface, int id, int n, int alpha) {
    const SDL_Color c = FrameColour(id, n);
    auto part = [alpha](Uint8 v) { return Uint8((int(v) * alpha) >> 8); };
    return SDL_MapRGB(surface.Surface()->format, part(c.r), part(c.g), part(c.b)) & 0xFFFFFF;
}

inline void Clear(BackSurface& surface) { SDL_FillRect(surface.Surface(), nullptr, 0); }

}  // namespace sagerun::testkit
