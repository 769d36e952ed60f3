#pragma once
// The distributor's logo on the main menu: two optional PNG pictures in the
// fsdata folder (normal and hovered look) and, when a web shortcut comes with
// them, a click on the logo opens it. Without both pictures nothing is drawn
// and nothing reacts; without the shortcut the logo is only a picture.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
struct TMouseCursor;

class TAdsLink : public TStageObject, public TScreenObject {
public:
    TAdsLink() = default;
    ~TAdsLink();
    TAdsLink(const TAdsLink&) = delete;
    TAdsLink& operator=(const TAdsLink&) = delete;

    std::filesystem::path fsDataDirName;
    int Left = 0, Top = 0;
    int Width = 209, Height = 86;
    std::function<void(TAdsLink& sender, bool& logoNA, bool& logoA, bool& urlFile)>
        OnCheckAndLoadImages;
    std::function<void(TAdsLink& sender)> OnLinkClick;

    void Prepare();
    void Draw() override;
    void HoverAt(int x, int y);
    void PressAt(int x, int y, int button);
    void ReleaseAt(int x, int y);
    void MouseMove(int x, int y) override { HoverAt(x, y); }
    void MouseDown(int button, int x, int y) override { PressAt(x, y, button); }
    void MouseUp(int, int x, int y) override { ReleaseAt(x, y); }

    bool ShowLogo() const { return showLogo_; }
    bool Clickable() const { return clickable_; }
    bool Hovered() const { return hovered_; }
    bool Inside(int x, int y) const {
        return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
    }

private:
    void FreePictures();

    bool showLogo_ = true;
    bool clickable_ = false;
    bool hovered_ = false;
    bool pressedInside_ = false;
    SDL_Surface* normal_ = nullptr;
    SDL_Surface* hover_ = nullptr;
};

}  // namespace sagerun
