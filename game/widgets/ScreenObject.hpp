#pragma once
// Something a screen shows: it draws itself once per frame and may take the
// mouse and the keys. A screen lists its objects once, in the order they are
// drawn and handed the input; each object decides by itself whether a point
// or a key concerns it.

#include <SDL_keycode.h>

namespace sagerun {

class TScreenObject {
   public:
    virtual ~TScreenObject() = default;
    virtual void Draw() {}
    virtual void MouseMove(int x, int y) {}
    virtual void MouseDown(int button, int x, int y) {}
    virtual void MouseUp(int button, int x, int y) {}
    // The wheel turned by `notches` (positive: away from the player) with
    // the mouse at (x, y).
    virtual void MouseWheel(int x, int y, int notches) {}
    virtual void KeyDown(SDL_Keycode key, Uint16 modifiers) {}
};

}  // namespace sagerun
