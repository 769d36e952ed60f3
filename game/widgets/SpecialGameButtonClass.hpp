#pragma once
// A push button with pressed and disabled looks (the round's Guess Now
// button). The press starts on the button; the click fires on the release,
// wherever the mouse is then. Pressing it while disabled raises
// OnDisabledClick on the release instead.

#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
struct TMouseCursor;

class TSpecialGameButton : public TStageObject {
public:
    enum State { bsNormal = 0, bsDisabled = 1, bsHovered = 2, bsPressed = 3, bsDisabledPressed = 4 };

    std::string ImageName;
    int Left = 0, Top = 0;
    int Width = 50, Height = 30;
    bool Visible = true;
    std::function<void(TSpecialGameButton& sender)> OnClick;
    std::function<void(TSpecialGameButton& sender)> OnDisabledClick;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) {
        enabled_ = on;
        state_ = on ? bsNormal : bsDisabled;
    }
    int ButtonState() const { return state_; }
    bool Pressed() const { return pressed_; }
    bool Inside(int x, int y) const {
        return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
    }

    void Draw();
    void PressAt(int x, int y, int button);
    void HoverAt(int x, int y);
    void Release();

private:
    bool enabled_ = true;
    int state_ = bsNormal;
    bool pressed_ = false;
};

}  // namespace sagerun
