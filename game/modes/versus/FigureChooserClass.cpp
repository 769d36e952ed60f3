/*
 * Gives the versus choosers their hit test, hover cursor and figure drawing over the shared list
 * figures_, which the derived constructors fill. Each entry points to its chooser's own flag and
 * picture name, so a change there counts at the next click or draw.
 */
#include "modes/versus/FigureChooserClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

// A figure that is not enabled is passed over, so a later one whose rectangle overlaps it can
// still be hit.
const TFigureChooser::Figure* TFigureChooser::HitAt(int x, int y) const {
    for (const Figure& f : figures_)
        if (*f.Enabled && x >= f.HitLeft && x <= f.HitRight && y >= f.HitTop &&
            y <= f.HitBottom) return &f;
    return nullptr;
}

// A type that is not in the list counts as not enabled.
bool TFigureChooser::EnabledType(int type) const {
    for (const Figure& f : figures_)
        if (f.Type == type) return *f.Enabled;
    return false;
}

void TFigureChooser::HoverAt(int x, int y) {
    if (Visible && HitAt(x, y) && Cursor) Cursor->SetHand();
}

void TFigureChooser::DrawFigure(int type, int frame) {
    if (!DXDraw || !DXImageList) return;
    for (const Figure& f : figures_)
        if (f.Type == type)
            DrawFrame(DXDraw->Surface(), DXImageList->FindImage(*f.Image), f.X, f.Y, frame);
}

void TFigureChooser::PlaySound(const std::string& name) {
    if (SFXPlayer) SFXPlayer->PlaySound(name);
}

}  // namespace sagerun
