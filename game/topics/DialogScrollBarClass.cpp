/*
 * Keeps the number of the first row in sight and turns presses and drags on the bar into changes
 * of it. Those changes go through SetTop, which holds top_ between 0 and MaxTop(). Total and Page
 * are set from outside, so after changing them the owner must call SetTop again to bring top_ back
 * into range.
 */
#include "topics/DialogScrollBarClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "topics/DialogPalette.hpp"

namespace sagerun {

void TDialogScrollBar::SetTop(int top) {
    top_ = std::clamp(top, 0, MaxTop());
}

void TDialogScrollBar::Show(int row) {
    if (row < 0) return;
    if (row < top_) SetTop(row);
    if (row >= top_ + Page) SetTop(row - Page + 1);
}

SDL_Rect TDialogScrollBar::Thumb() const {
    const int total = std::max(1, Total);
    // The thumb takes the share of the bar that Page has of Total, but at least 16 pixels: 18 of
    // 36 rows on a bar 289 high give 144.
    const int h = std::max(16, Bounds.h * std::min(Page, total) / total);
    const int travel = Bounds.h - h;
    const int y = MaxTop() > 0 ? Bounds.y + travel * top_ / MaxTop() : Bounds.y;
    return {Bounds.x, y, Bounds.w, h};
}

bool TDialogScrollBar::MouseDown(int x, int y) {
    if (!Needed() || x < Bounds.x || x >= Bounds.x + Bounds.w || y < Bounds.y ||
        y >= Bounds.y + Bounds.h)
        return false;
    const SDL_Rect thumb = Thumb();
    if (y < thumb.y)
        ScrollBy(-Page);
    else if (y >= thumb.y + thumb.h)
        ScrollBy(Page);
    else {
        dragging_ = true;
        dragOffset_ = y - thumb.y;
    }
    return true;
}

void TDialogScrollBar::MouseMove(int, int y) {
    if (!dragging_) return;
    const SDL_Rect thumb = Thumb();
    const int travel = Bounds.h - thumb.h;
    if (travel <= 0) return;
    const int pos = std::clamp(y - dragOffset_ - Bounds.y, 0, travel);
    // Adding half the travel rounds to the nearest row: with travel 145 and MaxTop() 18, pos 5
    // gives (90 + 72) / 145 = 1, not 0.
    SetTop((pos * MaxTop() + travel / 2) / travel);
}

void TDialogScrollBar::Draw(BackSurface& canvas) const {
    using namespace dialog_palette;
    if (!Needed()) return;
    const SDL_Rect& b = Bounds;
    canvas.FillRect(b.x, b.y, b.x + b.w, b.y + b.h, kParchmentShadow);
    canvas.FillRect(b.x, b.y, b.x + 1, b.y + b.h, kBrassShadow);
    const SDL_Rect t = Thumb();
    canvas.FillRect(t.x + 1, t.y, t.x + t.w, t.y + t.h, kInk);
    canvas.FillRect(t.x + 2, t.y + 1, t.x + t.w - 1, t.y + t.h - 1, kBrass);
    canvas.FillRect(t.x + 2, t.y + 1, t.x + 4, t.y + t.h - 1, kBrassLight);
    canvas.FillRect(t.x + t.w - 3, t.y + 1, t.x + t.w - 1, t.y + t.h - 1, kBrassShadow);
}

}  // namespace sagerun
