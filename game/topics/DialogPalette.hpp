/*
 * Gives the dialogs one shared set of opaque colours, so that buttons and boards match.
 */
#pragma once
// The colours the game's own dialogs draw with: the art guide's palette.

#include <SDL.h>

namespace sagerun::dialog_palette {

// Outlines and prompt text use this; fills are painted over it to leave a rim.
inline constexpr SDL_Color kInk{0x2B, 0x1A, 0x0E, 255};
inline constexpr SDL_Color kShadow{0x4A, 0x2A, 0x14, 255};
inline constexpr SDL_Color kWoodLight{0xC8, 0x95, 0x5A, 255};
inline constexpr SDL_Color kWood{0xA8, 0x74, 0x3F, 255};
inline constexpr SDL_Color kWoodShadow{0x8B, 0x5A, 0x2B, 255};
inline constexpr SDL_Color kWoodDark{0x6B, 0x3F, 0x1F, 255};
inline constexpr SDL_Color kParchment{0xF3, 0xE3, 0xC0, 255};
// Also the caption colour of a disabled button, duller than kCream.
inline constexpr SDL_Color kParchmentShadow{0xE8, 0xCF, 0xA0, 255};
inline constexpr SDL_Color kBrassLight{0xF0, 0xCB, 0x6A, 255};
inline constexpr SDL_Color kBrass{0xD9, 0xA4, 0x41, 255};
inline constexpr SDL_Color kBrassShadow{0xA8, 0x77, 0x2B, 255};
inline constexpr SDL_Color kCream{0xFF, 0xF3, 0xD6, 255};
inline constexpr SDL_Color kRed{0xA8, 0x32, 0x2A, 255};

}  // namespace sagerun::dialog_palette
