/*
 * Tracks the mouse over one button and draws it to match. MouseDown arms the button, and MouseUp
 * clicks only if it was armed and the point is still inside. Hovering and pressing are kept apart,
 * and Draw combines them to choose the look.
 */
#include "topics/DialogButtonClass.hpp"

#include "gfx/BackSurface.hpp"
#include "topics/DialogPalette.hpp"

namespace sagerun {

bool TDialogButton::Inside(int x, int y) const {
    // The right and lower edges are outside: a button at x 0 with width 75 takes 0 to 74, so two
    // adjoining buttons do not share a pixel.
    return x >= Bounds.x && x < Bounds.x + Bounds.w && y >= Bounds.y && y < Bounds.y + Bounds.h;
}

char TDialogButton::Accelerator() const {
    // Catches the -1 of a button without an accelerator as well as an index past the caption.
    if (AcceleratorIndex < 0 || AcceleratorIndex >= int(Caption.size())) return 0;
    const char c = Caption[AcceleratorIndex];
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool TDialogButton::MouseMove(int x, int y) {
    hovered_ = Enabled && Inside(x, y);
    return hovered_;
}

bool TDialogButton::MouseDown(int x, int y) {
    pressed_ = Enabled && Inside(x, y);
    return pressed_;
}

void TDialogButton::MouseUp(int x, int y) {
    const bool click = pressed_ && Inside(x, y);
    // Cleared before the click, so the handler finds the button already released.
    pressed_ = false;
    if (click) Click();
}

void TDialogButton::Click() {
    // Enabled is tested again because Click can be called directly, and the button may have been
    // disabled since the press.
    if (Enabled && OnClick) OnClick();
}

void TDialogButton::Draw(BackSurface& canvas) const {
    using namespace dialog_palette;
    const int x1 = Bounds.x, y1 = Bounds.y, x2 = Bounds.x + Bounds.w, y2 = Bounds.y + Bounds.h;
    // Dragging off a pressed button raises it again, which shows that letting go there will not
    // click.
    const bool sunk = pressed_ && hovered_;
    const SDL_Color face = !Enabled ? kWoodShadow : sunk ? kWoodShadow : hovered_ ? kWoodLight : kWood;
    // A soft shadow to the lower right, the ink rim, the face with its lit
    // upper edge and its dark lower edge.
    canvas.FillRect(x1 + 2, y1 + 2, x2 + 2, y2 + 2, kShadow);
    // The face is painted over this rectangle, inset by the rim; what stays visible of the ink is
    // the outline.
    canvas.FillRect(x1, y1, x2, y2, kInk);
    const int rim = Default ? 2 : 1;
    canvas.FillRect(x1 + rim, y1 + rim, x2 - rim, y2 - rim, face);
    if (!sunk) {
        canvas.FillRect(x1 + rim, y1 + rim, x2 - rim, y1 + rim + 1, Enabled ? kBrassLight : kWood);
        canvas.FillRect(x1 + rim, y2 - rim - 2, x2 - rim, y2 - rim, kWoodDark);
    }
    canvas.Font = CanvasFont{"Arial", 10, fsBold, kInk};
    const int w = canvas.TextWidth(Caption);
    const int tx = x1 + (Bounds.w - w) / 2 + (sunk ? 1 : 0);
    // Centres a text height taken as 16: a button 25 high puts the caption 4 below its top.
    const int ty = y1 + (Bounds.h - 16) / 2 + (sunk ? 1 : 0);
    // The ink copy goes first, one pixel off, so the coloured caption drawn over it keeps a dark
    // edge.
    canvas.TextOut(tx + 1, ty + 1, Caption);
    canvas.Font.colour = Enabled ? kCream : kParchmentShadow;
    canvas.TextOut(tx, ty, Caption);
    if (const char a = Accelerator(); a != 0) {
        const int ux = tx + canvas.TextWidth(Caption.substr(0, AcceleratorIndex));
        const int uw = canvas.TextWidth(Caption.substr(AcceleratorIndex, 1));
        canvas.FillRect(ux, ty + 14, ux + uw, ty + 15, canvas.Font.colour);
    }
}

}  // namespace sagerun
