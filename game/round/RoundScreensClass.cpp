/*
 * Places the three Guess Now links on the form and describes the round's scene and its two dialogs
 * for the screen table. The main scene passes mouse and keys on to the round and asks the mode's
 * rules for panel and music, while the dialogs are described by their position, links and closing
 * keys.
 */
#include "round/RoundScreensClass.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TRoundScreens::TRoundScreens(TFormMain& form) : form_(form) {
    form.PlaceLink(GuessNowOKLink, img::GuessNowOKLink, 350, 262);
    form.PlaceLink(GuessNowCancelLink, img::GameQuitCancelLink, 227, 262);
    form.PlaceLink(GuessNowSorryOKLink, img::OKLink, 299, 279);
}

void TRoundScreens::DescribeScreens(TScreenTable& screens) {
    // The handlers below keep this reference, so the round must outlive the screen table and must
    // not be replaced by another object.
    TRound& round = *form_.Round;

    TScreen& game = screens.Describe(gsMainGame);
    game.Panel = [this] { return form_.Rules().EnterPanel(); };
    game.RoundGoesOn = true;
    game.Music = [this] { return form_.Rules().RoundMusic(*form_.Round); };
    game.Frame = [&round] { round.DrawMainGameFrame(); };
    game.MouseMove = [&round](int x, int y) { round.MouseMove(x, y); };
    game.MouseDown = [&round](int button, int x, int y) { round.MouseDown(button, x, y); };
    game.MouseUp = [&round](int button, int x, int y) { round.MouseUp(button, x, y); };
    game.KeyDown = [&round](SDL_Keycode key, Uint16) { round.KeyDown(key); };
    // Space pauses (and only here; the pause takes the next Space).
    game.KeyPress = [this, &round](char c) {
        if (c == ' ' && !round.Paused)
            form_.PauseGame();
        else
            round.KeyPress(c);
    };

    TScreen& guess = screens.Describe(gsGuessNow);
    guess.PanelAt = SDL_Point{194, 111};
    guess.Objects = {&GuessNowOKLink, &GuessNowCancelLink};
    guess.EscapeLink = &GuessNowCancelLink;

    TScreen& sorry = screens.Describe(gsGuessNowSorry);
    sorry.PanelAt = SDL_Point{194, 111};
    sorry.Objects = {&GuessNowSorryOKLink};
    sorry.KeyDown = [this](SDL_Keycode key, Uint16) {
        // F12 and Esc close the refusal by a plain scene change, without a call to the round.
        if (key == SDLK_F12 || key == SDLK_ESCAPE) form_.GameScene.SetValue(gsMainGame);
    };
}

}  // namespace sagerun
