#pragma once
// Small helpers for the round tests: a catalogue of tiny sheets whose frames
// can be told apart by their colour, a sound player that only records, and a
// reader that says which item and frame was drawn at a pixel.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CatalogueFile.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun::roundtest {

// Frame n of sheet `id` is a solid square of colour (id, n + 1, 0x5A).
inline std::vector<std::uint8_t> SheetPng(int id, int frames, int size) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, frames * size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int n = 0; n < frames; ++n) {
        SDL_Rect r{n * size, 0, size, size};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(id), Uint8(n + 1), 0x5A, 255));
    }
    // Encoded in memory: no files, so test programs running side by side
    // cannot trip over each other.
    std::vector<std::uint8_t> png(std::size_t(s->w) * s->h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), int(png.size()));
    IMG_SavePNG_RW(s, rw, 0);
    png.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
}

struct SheetSpec {
    std::string name;
    int frames;
    int size = 4;  // square frames of this many pixels
};

// A catalogue holding the sheets; sheet i gets id i + 1.
inline std::unique_ptr<ImageList> MakeCatalogue(const std::vector<SheetSpec>& sheets) {
    std::vector<ImageItemData> items;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        ImageItemData d;
        d.name = sheets[i].name;
        d.png = SheetPng(int(i) + 1, sheets[i].frames, sheets[i].size);
        d.patternWidth = d.patternHeight = sheets[i].size;
        d.transparent = false;
        items.push_back(std::move(d));
    }
    auto list = std::make_unique<ImageList>();
    list->LoadFromItems(std::move(items), "test sheets");
    return list;
}

// Which sheet (1-based, 0 for none) and frame was drawn at a pixel.
struct Drawn {
    int sheet = 0;
    int frame = -1;
    bool operator==(const Drawn& o) const { return sheet == o.sheet && frame == o.frame; }
};

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "sheet " << d.sheet << " frame " << d.frame;
}

inline Drawn DrawnAt(const BackSurface& surface, int x, int y) {
    SDL_Surface* s = surface.Surface();
    const Uint32 p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    if (b != 0x5A || g == 0) return {};
    return {r, g - 1};
}

inline void Clear(BackSurface& surface) { SDL_FillRect(surface.Surface(), nullptr, 0); }

// A sound player that only writes down what it was asked to play.
class RecordingSFX : public TSFXPlayer {
public:
    std::vector<std::string> Played;
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    void PlayLooped(const std::string& name) override { Played.push_back(name); }
};

}  // namespace sagerun::roundtest
