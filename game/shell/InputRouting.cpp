// The five input handlers of the main form: each event goes to the objects
// of the current scene, in a fixed order. Only the objects of the top-most
// screen are reached: a dialog drawn over a screen keeps the mouse from it.

#include "shell/Display.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

void TFormMain::ShowCursor() {
    if (Host.Screen) Host.Screen->SetHandCursor(MouseCursor.Hand);
}

void TFormMain::DXDraw1MouseMove(int x, int y) {
    MouseCursor.SetArrow();
    // The list is taken before routing: a handler that changes the scene
    // does not change who receives this event.
    const TGameSceneValues scene = GameScene.Value();
    const std::vector<TGameLink*> links = MouseLinks(scene);
    if (scene == gsOptions) {
        SoundCheckBox.HoverAt(x, y);
        MusicCheckBox.HoverAt(x, y);
        FullScreenCheckBox.HoverAt(x, y);
    }
    if (scene == gsMainGame) GuessNowButton.HoverAt(x, y);
    for (TGameLink* link : links) link->HoverAt(x, y);
    if (scene == gsMenu) AdsLink.HoverAt(x, y);
    ShowCursor();
}

void TFormMain::DXDraw1MouseDown(int button, int x, int y) {
    const TGameSceneValues scene = GameScene.Value();
    const std::vector<TGameLink*> links = MouseLinks(scene);
    if (scene == gsOptions) {
        SoundCheckBox.ClickAt(button);
        MusicCheckBox.ClickAt(button);
        FullScreenCheckBox.ClickAt(button);
    }
    if (scene == gsMainGame) GuessNowButton.PressAt(x, y, button);
    for (TGameLink* link : links) link->ClickAt(x, y, button);
    if (scene == gsMenu) AdsLink.PressAt(x, y, button);
}

void TFormMain::DXDraw1MouseUp(int button, int x, int y) {
    switch (GameScene.Value()) {
        case gsMenu: AdsLink.ReleaseAt(x, y); break;
        case gsMainGame: GuessNowButton.Release(); break;
        default: break;
    }
}

void TFormMain::FormKeyDown(SDL_Keycode key, Uint16 modifiers) {
    if ((modifiers & KMOD_ALT) && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) ToggleFullScreen();
    Options.FullScreen = IsFullScreen();
    switch (GameScene.Value()) {
        case gsMainGame:
            // F12 is the keyboard's way to the guess button (career and single player).
            if (key == SDLK_F12 && (GameMode == gmCareer || GameMode == gmSinglePlayer) &&
                GuessNowButton.Visible) {
                if (GuessNowButton.Enabled()) {
                    if (GuessNowButton.OnClick) GuessNowButton.OnClick(GuessNowButton);
                } else if (GuessNowButton.OnDisabledClick) {
                    GuessNowButton.OnDisabledClick(GuessNowButton);
                }
            }
            break;
        case gsGuessNowSorry:
            if (key == SDLK_F12 || key == SDLK_ESCAPE) GameScene.SetValue(gsMainGame);
            break;
        default: break;
    }
}

// Space arrives here only (as a typed character), so a round is never paused
// and resumed by the same key press.
void TFormMain::FormKeyPress(char c) {
    switch (GameScene.Value()) {
        case gsMainGame:
            if (c == ' ' && !Paused) PauseGame();
            break;
        case gsPaused:
            if (c == ' ' && Paused) ResumeGame();
            break;
        // Esc does what the dialog's cancel link does.
        case gsAddPlayer:
            if (c == 27 && CancelNameLink.OnClick) CancelNameLink.OnClick(CancelNameLink);
            break;
        case gsGuessNow:
            if (c == 27 && GuessNowCancelLink.OnClick) GuessNowCancelLink.OnClick(GuessNowCancelLink);
            break;
        default: break;
    }
}

}  // namespace sagerun
