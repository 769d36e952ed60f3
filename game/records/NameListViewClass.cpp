/*
 * Paints the slots of a list it refers to but does not own, and passes clicks to that list, which
 * decides the new selection.
 */
#include "records/NameListViewClass.hpp"

#include <SDL.h>

#include "gfx/BackSurface.hpp"
#include "records/NameListClass.hpp"

namespace sagerun {

namespace {
constexpr SDL_Color kBeige{234, 222, 208, 255};
constexpr SDL_Color kYellow{255, 255, 0, 255};
}  // namespace

void TNameListView::Draw() {
    if (!DXDraw) return;
    BackSurface& canvas = *DXDraw;
    const int selected = list_.Selected();
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        canvas.Font = CanvasFont{"Arial", 11, fsBold, slot == selected ? kYellow : kBeige};
        canvas.TextOut(list_.Left, list_.Top + (slot - 1) * list_.Space, list_.Name(slot));
    }
    canvas.PenColour = kYellow;
    canvas.BrushClear = true;
    // The frame spans one line: with Space 22 and slot 2 selected it runs from Top + 22 to Top +
    // 43.
    canvas.Rectangle(list_.Left - 5, list_.Top + list_.Space * (selected - 1),
                     list_.Left + list_.ListWidth + 5, list_.Top + list_.Space * selected - 1);
    canvas.BrushClear = false;
    canvas.ReleaseCanvas();
}

void TNameListView::MouseDown(int button, int x, int y) {
    const int before = list_.Selected();
    list_.SelectAt(x, y, button);
    // OnSelected runs after the change; a click that leaves the selection as it was raises
    // nothing.
    if (list_.Selected() != before && OnSelected) OnSelected();
}

}  // namespace sagerun
