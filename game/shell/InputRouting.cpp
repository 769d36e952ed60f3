// The five input handlers of the main form: each event goes to the objects
// of the current scene, in a fixed order. Only the objects of the top-most
// screen are reached: a dialog drawn over a screen keeps the mouse from it.

#include "audio/SFXPlayerClass.hpp"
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
    if (scene == gsMainGame) {
        Keyboard.HoverAt(x, y);
        GuessNowButton.HoverAt(x, y);
        if (Dynamite.Aiming()) Dynamite.MoveCursor(x, y);
    }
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
    if (scene == gsMainGame) MainGameMouseDown(button, x, y);
    for (TGameLink* link : links) link->ClickAt(x, y, button);
    if (scene == gsMainGame && button == SDL_BUTTON_RIGHT) PutItemBack();
    if (scene == gsMenu) AdsLink.PressAt(x, y, button);
}

namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

bool TFormMain::ItemAiming() const { return Dynamite.Aiming() || Rowdy->ItemReady(); }

// The keyboard by game mode (the narrator and the items come with the
// career), then the guess button and the dynamite.
void TFormMain::MainGameMouseDown(int button, int x, int y) {
    const bool overKey = Keyboard.KeyAt(x, y) != 0;
    switch (GameMode) {
        case gmCareer:
        case gmSinglePlayer:
            if (!ItemAiming()) Keyboard.PressAt(x, y);
            break;
        case gmVersusComputer:
            if (overKey && ActiveTurn == TActiveTurn::atLeft)
                SFXPlayer->PlaySound("NoBullet");
            else
                Keyboard.PressAt(x, y);
            break;
        case gmVersusHuman:
            // The left player uses the computer keyboard, the right one the mouse.
            if (ActiveTurn == TActiveTurn::atRight)
                Keyboard.PressAt(x, y);
            else if (overKey)
                SFXPlayer->PlaySound("NoBullet");
            break;
        case gmLastBullet: Keyboard.PressAt(x, y); break;
        default: break;
    }
    if (!ItemAiming()) GuessNowButton.PressAt(x, y, button);
    Dynamite.ClickAt(x, y, button);
}

// Typed characters arrive folded to plain letters; anything that is not a
// letter never picks.
void TFormMain::MainGameKeyPress(char c) {
    if (c == ' ' && !Paused) {
        PauseGame();
        return;
    }
    switch (GameMode) {
        case gmCareer:
        case gmSinglePlayer:
        case gmLastBullet: Keyboard.TypeKey(c); break;
        case gmVersusComputer:
            if (ActiveTurn == TActiveTurn::atRight)
                Keyboard.TypeKey(c);
            else if (IsLetter(c))
                SFXPlayer->PlaySound("NoBullet");
            break;
        case gmVersusHuman:
            if (ActiveTurn == TActiveTurn::atLeft)
                Keyboard.TypeKey(c);
            else if (IsLetter(c))
                SFXPlayer->PlaySound("NoBullet");
            break;
        default: break;
    }
    if (c == 27) PutItemBack();
}

// The right button or Esc while the hero holds an item: the item goes back.
void TFormMain::PutItemBack() {
    if (!Rowdy->ItemReady()) return;
    SFXPlayer->PlaySound("Reload");
    if (Dynamite.Aiming()) {
        Dynamite.SetAiming(false);
        Dynamite.StopWick();
    }
    Rowdy->Relax();
    PickedItemKind = TItemIconKind::ikNone;
}

void TFormMain::DXDraw1MouseUp(int button, int x, int y) {
    switch (GameScene.Value()) {
        case gsMenu: AdsLink.ReleaseAt(x, y); break;
        case gsMainGame:
            Keyboard.ReleaseKeys();
            GuessNowButton.Release();
            break;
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
        case gsMainGame: MainGameKeyPress(c); break;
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
