#include "gfx/BackgroundClass.hpp"

#include "gfx/BackSurface.hpp"

namespace sagerun {

const char* TBackground::PictureName(TBackgroundKind kind, bool mineDark) {
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar: return "BGOrdinaryBar.dat";
        case TBackgroundKind::bgVillage: return "BGVillage.dat";
        case TBackgroundKind::bgIndianPlace: return "BGIndianPlace.dat";
        case TBackgroundKind::bgFancyBar: return "BGFancyBar.dat";
        case TBackgroundKind::bgLostTown: return "BGLostTown.dat";
        case TBackgroundKind::bgMine: return mineDark ? "BGMineDark.dat" : "BGMine.dat";
    }
    return "BGOrdinaryBar.dat";
}

void TBackground::Reload() { picture_.LoadFromFile(DataDir / PictureName(kind_, mineDark_)); }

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
