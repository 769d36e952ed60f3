#pragma once
// A question or a note inside one of the game's own dialogs: a small board
// with the text and one (OK) or two (Yes, No) buttons. Enter or Y answers
// the first button, Esc or N the last.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "topics/DialogButtonClass.hpp"

namespace sagerun {

class BackSurface;

class TDialogPrompt {
   public:
    bool Shown() const { return shown_; }
    const std::string& Text() const { return text_; }

    // A note with an OK button.
    void Inform(const std::string& text, SDL_Rect area);
    // A question; `onYes` runs when it is answered Yes.
    void Ask(const std::string& text, SDL_Rect area, std::function<void()> onYes);

    bool MouseMove(int x, int y);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void KeyDown(SDL_Keycode key);

    void Draw(BackSurface& canvas);

   private:
    void Show(const std::string& text, SDL_Rect area, bool question);
    void Answer(bool yes);

    bool shown_ = false;
    bool question_ = false;
    std::string text_;
    SDL_Rect board_{};
    TDialogButton yes_, no_;
    std::function<void()> onYes_;
};

}  // namespace sagerun
