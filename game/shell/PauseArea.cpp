/*
 * Builds three screens that lie over a round and wires their links to operations of the main form.
 * A click on the round's menu link goes through OpenPanelMenu to ShowPanelMenu, which draws the
 * frozen round, presents it and switches the scene. From there the links lead back to the round,
 * to the pause or to the quit confirmation. The round's paused flag is shared with the form, which
 * sets it together with the scene.
 */
#include "shell/PauseArea.hpp"

#include "AssetNames.hpp"
#include "shell/Game.hpp"

namespace sagerun {

TPauseArea::TPauseArea(TGame& form) : form_(form) {
    form.PlaceLink(GameMenuPauseLink, img::GameMenuPauseLink, 258, 156);
    form.PlaceLink(GameMenuUnpauseLink, img::GameMenuUnpauseLink, 258, 156, false, true);
    form.PlaceLink(GameMenuOptionsLink, img::GameMenuOptionsLink, 258, 192);
    form.PlaceLink(GameMenuQuitLink, img::GameMenuQuitLink, 258, 255);
    form.PlaceLink(GameMenuBackLink, img::GameMenuBackLink, 258, 121);
    form.PlaceLink(QuitOKLink, img::GameQuitOKLink, 219, 243);
    form.PlaceLink(QuitCancelLink, img::GameQuitCancelLink, 349, 243);

    // This link belongs to the round, so form.Round must exist before this area is constructed.
    form.Round->PanelMenuLink.OnClick = [&form](TGameLink&) { form.OpenPanelMenu(); };
    GameMenuPauseLink.OnClick = [&form](TGameLink&) { form.PauseGame(); };
    GameMenuUnpauseLink.OnClick = [&form](TGameLink&) { form.ResumeGame(); };
    GameMenuQuitLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsQuitConfirm); };
    GameMenuBackLink.OnClick = [&form](TGameLink&) { form.PanelBack(); };
    // Leaving the round saves nothing; the menu's music plays even when the
    // pause had stopped the music.
    QuitOKLink.OnClick = [&form](TGameLink&) {
        form.Round->LeaveRound();
        form.Host.Music->ResumeMusic();
        form.GameScene.SetValue(gsMenu);
    };
    // Cancel skips the panel menu and goes straight back to the running or paused round.
    QuitCancelLink.OnClick = [&form](TGameLink&) { form.PanelBack(); };
}

void TPauseArea::InitState() {
    form_.Round->Paused = false;
}

// The caller must read fromPause before it calls PauseGame, because that call makes gsPaused the
// current scene in either case.
void TPauseArea::ShowPanelMenu(bool fromPause) {
    GameMenuPauseLink.SetVisible(!fromPause);
    GameMenuUnpauseLink.SetVisible(fromPause);
    // The back surface keeps the frozen round around the panel.
    form_.DrawPausedFrame();
    form_.Present();
    form_.GameScene.SetValue(gsPanelMenu);
}

void TPauseArea::DescribeScreens(TScreenTable& screens) {
    TScreen& paused = screens.Describe(gsPaused);
    paused.Panel = [] { return std::string(pic::Black); };
    paused.Frame = [this] { form_.DrawPausedFrame(); };
    paused.Objects = {&form_.Round->PanelMenuLink};
    paused.KeyPress = [this](char c) {
        if (c == ' ' && form_.Round->Paused) form_.ResumeGame();
    };

    TScreen& panel = screens.Describe(gsPanelMenu);
    panel.Panel = [] { return std::string(pic::GameMenu); };
    panel.PanelAt = SDL_Point{215, 95};
    panel.Objects = {&GameMenuPauseLink, &GameMenuUnpauseLink, &GameMenuOptionsLink,
                     &GameMenuQuitLink, &GameMenuBackLink};
    panel.EscapeLink = &GameMenuBackLink;

    TScreen& quit = screens.Describe(gsQuitConfirm);
    quit.Panel = [this] { return form_.Rules().QuitConfirmPanel(); };
    quit.PanelAt = SDL_Point{181, 160};
    quit.Objects = {&QuitOKLink, &QuitCancelLink};
    quit.EscapeLink = &QuitCancelLink;
}

}  // namespace sagerun
