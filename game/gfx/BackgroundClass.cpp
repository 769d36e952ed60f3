/*
 * Picks the picture file for a place and its darkness, loads it and draws it at the background's
 * position plus an offset. DataDir must be set before a setter is called, since both load from it.
 */
#include "gfx/BackgroundClass.hpp"

#include "AssetNames.hpp"
#include "gfx/BackSurface.hpp"

namespace sagerun {

const char* TBackground::PictureName(TBackgroundKind kind, bool mineDark) {
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar: return pic::BGOrdinaryBar;
        case TBackgroundKind::bgVillage: return pic::BGVillage;
        case TBackgroundKind::bgIndianPlace: return pic::BGIndianPlace;
        case TBackgroundKind::bgFancyBar: return pic::BGFancyBar;
        case TBackgroundKind::bgLostTown: return pic::BGLostTown;
        case TBackgroundKind::bgMine: return mineDark ? pic::BGMineDark : pic::BGMine;
    }
    // Reached only by a value outside the listed kinds.
    return pic::BGOrdinaryBar;
}

void TBackground::Reload() { picture_.LoadFromFile(DataDir / PictureName(kind_, mineDark_)); }

// Setting the current kind again still reloads and raises the event, unlike SetMineDark, which
// returns early when nothing changes.
void TBackground::SetKind(TBackgroundKind kind) {
    kind_ = kind;
    Reload();
    if (OnChange) OnChange(*this);
}

void TBackground::SetMineDark(bool dark) {
    if (dark == mineDark_) return;
    mineDark_ = dark;
    Reload();
}

void TBackground::Draw(int offsetX, int offsetY) {
    if (!DXDraw) return;
    DXDraw->Draw(Left + offsetX, Top + offsetY, picture_);
    DXDraw->ReleaseCanvas();
}

}  // namespace sagerun
