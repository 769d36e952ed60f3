#pragma once
// Glass pieces lying on the floor: up to 100 of them, kept until the game
// clears them; the 101st replaces the oldest.

#include "AssetNames.hpp"
#include <SDL.h>

#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;

class TGroundedPieces : public TStageObject {
   public:
    static constexpr int kPlaces = 100;
    static constexpr SDL_Point kEmpty{-99, -99};

    struct TGroundedPiece {
        SDL_Point Pos = kEmpty;
        int Style = 1;
        int Kind = 1;
        bool Empty() const { return Pos.x == kEmpty.x && Pos.y == kEmpty.y; }
    };

    // Kind k, style s use pattern (k - 1) * 5 + (s - 1), as the flying pieces.
    std::string PiecesImg = img::BottlePieces;

    // Raised after every landing that leaves no place empty.
    std::function<void(TGroundedPieces&)> OnAllPiecesGrounded;

    void AddGroundedPiece(SDL_Point pos, int style, int kind);
    // Every place empty; the next piece still goes after the last one added.
    void ClearGroundedPieces();
    // Draws every piece on the floor, places 1..100 in order.
    void Draw();

    // Inspection: place 1..100.
    const TGroundedPiece& Place(int n) const { return places_[n - 1]; }
    int Cursor() const { return cursor_; }
    int Count() const;

   private:
    TGroundedPiece places_[kPlaces];
    int cursor_ = 0;
};

}  // namespace sagerun
