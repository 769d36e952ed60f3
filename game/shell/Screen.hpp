#pragma once
// A screen of the game, described once: what entering it loads and plays,
// how its frame is drawn, which objects take the mouse and what its keys do.
// The scene change, the frame timer and the mouse and key routing all read
// this description; nothing else lists a screen's links.
//
// The frame, back to front: the screen named by Beneath (a dialog shows the
// live screen under it, though only the dialog takes the mouse), the
// background picture, the panel, the second panel, Frame, then Objects in
// their order. The mouse goes to MouseMove/MouseDown/MouseUp first, then to
// Objects in the same order. Keys go to KeyDown/KeyPress; Esc does what
// EscapeLink does and Enter what EnterLink does, when the screen has them.

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/MusicPlayer.hpp"
#include "shell/GameSceneClass.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TGameLink;

struct TScreen {
    // ---- entering the screen, in the order the scene change takes them
    // Pictures loaded into the background, panel and second panel holders
    // ("" loads nothing).
    std::function<std::string()> Background, Panel, SecondPanel;
    // Whatever else entering the screen sets up.
    std::function<void()> Enter;
    // The round's looping sounds (wick, time-up) keep playing here; every
    // other screen stops them.
    bool RoundGoesOn = false;
    // A track kind, or kMusicUnchanged.
    std::function<int()> Music;

    // ---- the frame
    std::function<std::optional<TGameSceneValues>()> Beneath;
    bool DrawsBackground = false;
    std::optional<SDL_Point> PanelAt, SecondPanelAt;
    std::function<void()> Frame;
    std::vector<TScreenObject*> Objects;

    // ---- input
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int button, int x, int y)> MouseDown, MouseUp;
    std::function<void(SDL_Keycode key, Uint16 modifiers)> KeyDown;
    std::function<void(char c)> KeyPress;
    TGameLink* EscapeLink = nullptr;
    TGameLink* EnterLink = nullptr;
};

// One description for every scene value; a scene nobody described is an
// empty screen (it draws nothing and takes nothing).
class TScreenTable {
   public:
    // The description of a scene, to be filled in once by the area that owns
    // the screen; a second description of the same scene is a mistake.
    TScreen& Describe(TGameSceneValues scene);
    // An object of another area on a screen (a mode's way in on a menu):
    // drawn and routed after the screen's own objects. The screen's owner
    // does not know it; any area may add one, before or after the screen is
    // described.
    void AddObject(TGameSceneValues scene, TScreenObject* object);
    // Every description is in: the added objects join their screens.
    void Finish();
    const TScreen& operator[](TGameSceneValues scene) const { return screens_[scene]; }
    bool Described(TGameSceneValues scene) const { return described_[scene]; }

   private:
    TScreen screens_[kSceneCount];
    bool described_[kSceneCount] = {};
    std::vector<TScreenObject*> added_[kSceneCount];
};

}  // namespace sagerun
