#pragma once
// A check box of the options screen: frames 0/1 unchecked (normal/hovered),
// 2/3 checked. Its hit rectangle reaches over the label printed beside it.
// Only the last mouse move decides whether a click hits it.

#include "AssetNames.hpp"
#include <functional>
#include <string>
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;
struct TMouseCursor;

class TGameCheckBox : public TStageObject, public TScreenObject {
public:

    std::string ImageName;
    int Left = 0, Top = 0;
    int Width = 30, Height = 15;
    bool Checked = false;
    std::string ClickSound = snd::Click;
    std::function<void(TGameCheckBox& sender)> OnClick;

    bool Hovered() const { return hovered_; }
    bool Inside(int x, int y) const {
        return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
    }
    int CurrentFrame() const { return (Checked ? 2 : 0) + (hovered_ ? 1 : 0); }

    void Draw() override;
    void HoverAt(int x, int y);
    void ClickAt(int button);
    void MouseMove(int x, int y) override { HoverAt(x, y); }
    void MouseDown(int button, int, int) override { ClickAt(button); }

private:
    bool hovered_ = false;
};

}  // namespace sagerun
