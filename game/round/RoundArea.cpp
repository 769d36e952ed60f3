/*
 * Ties the round's scene and its two Guess Now dialogs to the form: the constructor places the
 * links and connects every click and entry event, and DescribeScreens fills in the screen table. A
 * guess passes from OpenGuessNow, which prepares the entry and switches the scene, through the
 * entry's events to SubmitGuess or CancelGuess, and these switch back to gsMainGame and hand the
 * outcome to the round. The mode's rules decide whether the answer is shown, and showsAnswer_
 * carries that decision from opening to drawing.
 */
#include "round/RoundArea.hpp"

#include "AssetNames.hpp"
#include "gfx/BackSurface.hpp"
#include "shell/Game.hpp"

namespace sagerun {

// form.Round is dereferenced here, so the round has to exist before this object. The handlers keep
// `this`, so the area must stay at its address for as long as they can be called.
TRoundArea::TRoundArea(TGame& form) : form_(form) {
    form.PlaceLink(GuessNowOKLink, img::GuessNowOKLink, 350, 262);
    form.PlaceLink(GuessNowCancelLink, img::GameQuitCancelLink, 227, 262);
    form.PlaceLink(GuessNowSorryOKLink, img::OKLink, 299, 279);

    GuessNowInput.SetStage(form.Stage);
    GuessNowInput.Left = 246;
    GuessNowInput.TopTextUp = 189;
    GuessNowInput.TopTextBottom = 219;
    GuessNowInput.OnInputChange = [this](TGuessNowInput&, bool full) {
        GuessNowOKLink.Enabled = full;
    };
    GuessNowInput.OnSubmit = [this](TGuessNowInput&) { SubmitGuess(); };

    TRound& round = *form.Round;
    round.GuessNowButton.OnClick = [this](TSpecialGameButton&) { OpenGuessNow(); };
    round.GuessNowButton.OnDisabledClick = [this](TSpecialGameButton&) { GuessNowSorry(); };
    GuessNowOKLink.OnClick = [this](TGameLink&) { SubmitGuess(); };
    GuessNowCancelLink.OnClick = [this](TGameLink&) { CancelGuess(); };
    GuessNowSorryOKLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMainGame); };
}

void TRoundArea::OpenGuessNow() {
    TRound& round = *form_.Round;
    // A click that arrives when the round is not live leaves the scene, the panel and the entry
    // untouched.
    if (round.RoundState() != TRoundState::rsLive) return;
    TRoundRules& rules = form_.Rules();
    rules.GuessNowOpened(round);
    form_.LoadPanel(pic::GuessNow);
    GuessNowInput.BeginInput(round.Bottles->AssignedWordUp(), round.Bottles->AssignedWordBottom());
    // Sets the link for the state in which the entry opens; later changes reach it through
    // OnInputChange.
    GuessNowOKLink.Enabled = GuessNowInput.InputFull();
    // Asked once and kept, so DrawGuessNow draws the second panel only for an opening that also
    // loaded it.
    showsAnswer_ = rules.GuessNowShowsAnswer(round);
    if (showsAnswer_) form_.LoadSecondPanel(pic::GuessNowHint);
    form_.GameScene.SetValue(gsGuessNow);
}

void TRoundArea::GuessNowSorry() {
    if (!form_.Round->Keyboard.Enabled) return;
    form_.LoadPanel(pic::GuessNowSorry);
    form_.GameScene.SetValue(gsGuessNowSorry);
}

void TRoundArea::CancelGuess() {
    form_.Round->CancelGuess();
    form_.GameScene.SetValue(gsMainGame);
}

void TRoundArea::SubmitGuess() {
    // Both the OK link and the entry's own submit event end here, so the check is made again: an
    // incomplete phrase keeps the dialog open.
    if (!GuessNowInput.InputFull()) return;
    // The scene goes back first, so that any scene the round sets while judging the guess is not
    // overwritten afterwards.
    form_.GameScene.SetValue(gsMainGame);
    form_.Round->SubmitGuess(GuessNowInput.Row(1), GuessNowInput.Row(2));
}

// The panel, in the tutorial the hint with the answer, then the entry.
void TRoundArea::DrawGuessNow() {
    if (showsAnswer_) {
        form_.DrawSecondPanel(181, 33);
        BackSurface& canvas = *form_.Surface;
        canvas.Font = CanvasFont{"Courier New", 10, fsBold, SDL_Color{255, 255, 0, 255}};
        canvas.TextOut(258, 68, form_.Round->Bottles->AssignedWordUp());
        canvas.TextOut(258, 88, form_.Round->Bottles->AssignedWordBottom());
        form_.ReleaseCanvas();
    }
    GuessNowInput.Draw();
    form_.ReleaseCanvas();
}

void TRoundArea::DescribeScreens(TScreenTable& screens) {
    TRound& round = *form_.Round;

    TScreen& game = screens.Describe(gsMainGame);
    // Panel and Music are functions, so the mode is asked when they are called and not when the
    // table is filled.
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
    guess.Frame = [this] { DrawGuessNow(); };
    guess.Objects = {&GuessNowOKLink, &GuessNowCancelLink};
    guess.EscapeLink = &GuessNowCancelLink;
    // Every key goes to the entry (Alt+Enter is the full screen's).
    guess.KeyDown = [this](SDL_Keycode key, Uint16 modifiers) {
        if (!(modifiers & KMOD_ALT)) GuessNowInput.KeyDown(key);
    };

    TScreen& sorry = screens.Describe(gsGuessNowSorry);
    sorry.PanelAt = SDL_Point{194, 111};
    sorry.Objects = {&GuessNowSorryOKLink};
    sorry.KeyDown = [this](SDL_Keycode key, Uint16) {
        // Opening the refusal changed nothing in the round, so leaving it only switches the scene
        // and needs no CancelGuess.
        if (key == SDLK_F12 || key == SDLK_ESCAPE) form_.GameScene.SetValue(gsMainGame);
    };
}

}  // namespace sagerun
