#pragma once
// A push button of the game's own dialogs: a wooden plaque with its caption
// in cream letters, lit under the mouse, sunk while pressed. It acts when
// the left button is let go over it after being pressed on it, or from its
// accelerator key. The default button has a heavier rim.

#include <SDL.h>

#include <functional>
#include <string>

namespace sagerun {

class BackSurface;

class TDialogButton {
   public:
    SDL_Rect Bounds{0, 0, 75, 25};
    std::string Caption;
    int AcceleratorIndex = -1;  // the underlined character of the caption
    bool Default = false;
    bool Enabled = true;
    std::function<void()> OnClick;

    TDialogButton() = default;
    TDialogButton(SDL_Rect bounds, std::string caption, int accelerator, bool isDefault = false)
        : Bounds(bounds), Caption(std::move(caption)), AcceleratorIndex(accelerator),
          Default(isDefault) {}

    bool Inside(int x, int y) const;
    // The key that presses it with Alt (lower case), 0 when none.
    char Accelerator() const;
    bool Hovered() const { return hovered_; }
    bool Pressed() const { return pressed_; }

    // True when the point is over the button (the hand cursor).
    bool MouseMove(int x, int y);
    // True when the press landed on the button.
    bool MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void Click();

    void Draw(BackSurface& canvas) const;

   private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace sagerun
