#pragma once
// The scroll bar of a list in the game's own dialogs: a brass thumb in a
// dark groove. A press above or below the thumb turns a page; the thumb can
// be dragged. Rows are counted from 0.

#include <SDL.h>

namespace sagerun {

class BackSurface;

class TDialogScrollBar {
   public:
    static constexpr int kWidth = 12;

    SDL_Rect Bounds{0, 0, kWidth, 100};
    int Total = 0;  // rows in all
    int Page = 1;   // rows in sight

    bool Needed() const { return Total > Page; }
    int Top() const { return top_; }
    int MaxTop() const { return Total > Page ? Total - Page : 0; }
    void SetTop(int top);
    void ScrollBy(int rows) { SetTop(top_ + rows); }
    // Scrolls the least that brings the row into sight.
    void Show(int row);

    // True when the press landed on the bar.
    bool MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

    void Draw(BackSurface& canvas) const;

   private:
    SDL_Rect Thumb() const;

    int top_ = 0;
    bool dragging_ = false;
    int dragOffset_ = 0;
};

}  // namespace sagerun
