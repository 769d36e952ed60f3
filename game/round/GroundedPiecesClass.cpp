/*
 * Keeps landed pieces in a fixed ring of places and paints the occupied ones from one image.
 */
#include "round/GroundedPiecesClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TGroundedPieces::AddGroundedPiece(SDL_Point pos, int style, int kind) {
    // The cursor is one-based and wraps from 100 to 1, overwriting whatever that place held.
    if (++cursor_ > kPlaces) cursor_ = 1;
    places_[cursor_ - 1] = TGroundedPiece{pos, style, kind};
    if (Count() == kPlaces && OnAllPiecesGrounded) OnAllPiecesGrounded(*this);
}

void TGroundedPieces::ClearGroundedPieces() {
    for (TGroundedPiece& place : places_) place = TGroundedPiece{};
}

int TGroundedPieces::Count() const {
    int n = 0;
    for (const TGroundedPiece& place : places_) n += !place.Empty();
    return n;
}

void TGroundedPieces::Draw() {
    if (!DXDraw || !DXImageList) return;
    const ImageItem* image = nullptr;
    for (const TGroundedPiece& place : places_) {
        if (place.Empty()) continue;
        // Looked up at the first occupied place, so an empty floor needs no lookup.
        if (!image) image = &DXImageList->FindImage(PiecesImg);
        // Kind 2, style 3 gives pattern 1 * 5 + 2 = 7.
        DrawFrame(DXDraw->Surface(), *image, place.Pos.x, place.Pos.y,
                  (place.Kind - 1) * 5 + (place.Style - 1));
    }
}

}  // namespace sagerun
