// The input handlers of the main form: each event goes to the screen of the
// current scene, as the screen table describes it. Only the objects of the
// top-most screen are reached: a dialog drawn over a screen keeps the mouse
// from it, and a modal dialog (Modal) keeps every input from the screen.

#include "shell/Display.hpp"
#include "shell/Game.hpp"

namespace sagerun {

// The screen and its objects are taken before routing: a handler that
// changes the scene does not change who receives this event.
void TGame::MouseMove(int x, int y) {
    MouseCursor.SetArrow();
    if (Modal) {
        Modal->MouseMove(x, y);
    } else {
        const TScreen& screen = Screens[GameScene.Value()];
        const std::vector<TScreenObject*> objects = screen.Objects;
        const auto handler = screen.MouseMove;
        if (handler) handler(x, y);
        for (TScreenObject* object : objects) object->MouseMove(x, y);
    }
    ShowCursor();
}

void TGame::MouseDown(int button, int x, int y) {
    if (Modal) return Modal->MouseDown(button, x, y);
    const TScreen& screen = Screens[GameScene.Value()];
    const std::vector<TScreenObject*> objects = screen.Objects;
    const auto handler = screen.MouseDown;
    if (handler) handler(button, x, y);
    for (TScreenObject* object : objects) object->MouseDown(button, x, y);
}

void TGame::MouseUp(int button, int x, int y) {
    if (Modal) return Modal->MouseUp(button, x, y);
    const TScreen& screen = Screens[GameScene.Value()];
    const std::vector<TScreenObject*> objects = screen.Objects;
    const auto handler = screen.MouseUp;
    if (handler) handler(button, x, y);
    for (TScreenObject* object : objects) object->MouseUp(button, x, y);
}

void TGame::MouseWheel(int x, int y, int notches) {
    if (Modal) return Modal->MouseWheel(x, y, notches);
    const std::vector<TScreenObject*> objects = Screens[GameScene.Value()].Objects;
    for (TScreenObject* object : objects) object->MouseWheel(x, y, notches);
}

void TGame::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    if ((modifiers & KMOD_ALT) && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        ToggleFullScreen();
        Host.FullScreenThisRun.reset();  // the player's own choice from now on
    }
    // The full-screen option follows the display; a change is kept at once.
    // A display asked for on the command line is for this run only.
    if (!Host.FullScreenThisRun && Options.FullScreen != IsFullScreen()) {
        Options.FullScreen = IsFullScreen();
        KeepOptions();
    }
    if (Modal) return Modal->KeyDown(key, modifiers);
    const TScreen& screen = Screens[GameScene.Value()];
    const std::vector<TScreenObject*> objects = screen.Objects;
    if (screen.KeyDown) {
        const auto handler = screen.KeyDown;
        handler(key, modifiers);
    }
    for (TScreenObject* object : objects) object->KeyDown(key, modifiers);
}

// Characters, Esc, Enter and Backspace. Esc does what the screen's way back
// does, Enter what its OK does, where the screen has them. A modal dialog
// takes its keys as key presses (KeyDown), not as characters.
void TGame::KeyPress(char c) {
    if (Modal) return;
    const TScreen& screen = Screens[GameScene.Value()];
    TGameLink* escape = screen.EscapeLink;
    TGameLink* enter = screen.EnterLink;
    if (screen.KeyPress) {
        const auto handler = screen.KeyPress;
        handler(c);
    }
    if (c == 27 && escape) escape->Trigger();
    if (c == 13 && enter) enter->Trigger();
}

}  // namespace sagerun
