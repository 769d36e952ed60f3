#pragma once
// A clickable picture: frame 0 in its normal look, frame 1 while the mouse is
// over it, frame 2 while disabled. A link whose normal look is part of the
// background (NoInactiveImage) has only the hovered (0) and disabled (1)
// frames and is drawn only while hovered. The hit rectangle includes both
// edges. A click acts when the left button goes down.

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

class TGameLink : public TStageObject, public TScreenObject {
public:
    TGameLink() = default;
    virtual ~TGameLink() = default;
    TGameLink(const TGameLink&) = delete;
    TGameLink& operator=(const TGameLink&) = delete;

    std::string ImageName;
    int Left = 0, Top = 0;
    int Width = 30, Height = 15;
    bool Enabled = true;
    bool NoInactiveImage = false;
    std::string ClickSound = snd::Click;
    std::string SelectedSound = snd::Tik;
    bool UseSelectedSound = true;
    std::function<void(TGameLink& sender)> OnClick;

    bool Visible() const { return visible_; }
    // Hiding a link also clears its hover flag.
    void SetVisible(bool on);
    bool Hovered() const { return hovered_; }
    bool Inside(int x, int y) const;

    // The frame the link shows now; -1 when nothing is drawn.
    virtual int CurrentFrame() const;

    void Draw() override;
    void HoverAt(int x, int y);
    void ClickAt(int x, int y, int button);
    void MouseMove(int x, int y) override { HoverAt(x, y); }
    void MouseDown(int button, int x, int y) override { ClickAt(x, y, button); }
    // What a click does, for a key that does the same (the link must be
    // visible and enabled); no sound.
    void Trigger();
    void ClearHover() { hovered_ = false; }

protected:
    virtual void BeforeClick() {}
    void PlaySoundNamed(const std::string& name);

private:
    bool visible_ = true;
    bool hovered_ = false;
};

}  // namespace sagerun
