#pragma once
// TTopicListControl: a scroll arrow of the topic list. Held down it pushes
// at once, then every 200 ms, after 0.7 s every 60 ms and after 3 s every
// 20 ms (in practice every frame); moving off it or letting go stops it.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TTopicListControl : public TStageObject, public TScreenObject {
   public:
    enum TState { csIdle = 0, csHovered = 1, csPressed = 2 };

    std::string SelectedSound = snd::Tik;
    std::string Image = img::ListControlUp;
    int Left = 0, Top = 0;
    bool Visible = true;
    int ControlWidth = 78, ControlHeight = 14;
    int TriggerInterval1 = 200, TriggerInterval2 = 60, TriggerInterval3 = 20;
    std::function<void(TTopicListControl&)> OnRepeatPush;

    TState State() const { return state_; }
    void ResetRepeat();

    // Draws the arrow and, while it is held, counts towards the next push.
    void Draw() override;
    void MouseMove(int x, int y) override { MouseMoveAt(x, y); }
    void MouseDown(int button, int x, int y) override { MouseDownAt(x, y, button); }
    void MouseUp(int, int, int) override { Release(); }
    void MouseMoveAt(int x, int y);
    void MouseDownAt(int x, int y, int button);
    void Release();

   private:
    bool Inside(int x, int y) const;

    TState state_ = csIdle;
    int held_ = 0;       // ms the arrow has been held
    int sincePush_ = 0;  // ms since the last push
    int interval_ = 200;
};

}  // namespace sagerun
