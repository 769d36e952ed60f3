// The screens around the rounds: the two menus, story pages, credits, the
// pause, the round's panel menu, the two quit confirmations and the start of
// the Quillbox topic writer.

#include <system_error>

#include "shell/DistributionHooks.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

// The options screen's widgets take the current options; from the panel menu
// the screen's way back is the round.
void TFormMain::OpenOptions(bool fromPanel) {
    SoundCheckBox.Checked = Options.Sound;
    MusicCheckBox.Checked = Options.Music;
    FullScreenCheckBox.Checked = Options.FullScreen;
    LoadPanel("Options.dat");
    OptionsFromPanel = fromPanel;
    GameScene.SetValue(gsOptions);
}

void TFormMain::WireMenuLinks() {
    // Main menu.
    PlayNowLink.OnClick = [this](TGameLink&) { GameScene.SetValue(gsSecondMenu); };
    OptionsLink.OnClick = [this](TGameLink&) { OpenOptions(false); };
    HallOfFameLink.OnClick = [this](TGameLink&) {
        HallOfFameTable = 0;
        HallOfFameCaller = 1;
        GameScene.SetValue(gsHallOfFame);
    };
    QuitLink.OnClick = [this](TGameLink&) {
        LoadPanel("QuitProgConfirm.dat");
        GameScene.SetValue(gsQuitProgConfirm);
    };
    QuitProgOKLink.OnClick = [this](TGameLink&) { CloseGame(); };
    QuitProgCancelLink.OnClick = [this](TGameLink&) { GameScene.SetValue(gsMenu); };

    // Second menu.
    LastBulletLink.OnClick = [this](TGameLink&) {
        GameMode = gmLastBullet;
        GameScene.SetValue(gsLastBulletTopicSel);
    };
    SinglePlayerModeLink.OnClick = [this](TGameLink&) {
        GameMode = gmSinglePlayer;
        GameScene.SetValue(gsSingleTopicSel);
    };
    VersusLink.OnClick = [this](TGameLink&) { GameScene.SetValue(gsVsCharacterSel); };
    Menu2BackLink.OnClick = [this](TGameLink&) { GameScene.SetValue(gsMenu); };

    // Story pages, game over and the career victory share one link.
    ClickHereLink.OnClick = [this](TGameLink&) { ClickHereLinkClick(); };
    StoryLinkDelayer.OnTrigger = [this](TDelayer&) { ClickHereLink.SetVisible(true); };

    // Options and credits.
    OptionsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };
    CreditsLink.OnClick = [this](TGameLink&) {
        LoadPanel("Credits.dat");
        GameScene.SetValue(gsCredits);
    };
    CreditsDoneLink.OnClick = [this](TGameLink&) { OptionsDone(); };

    // The round's panel menu and the pause.
    PanelMenuLink.OnClick = [this](TGameLink&) { OpenPanelMenu(); };
    GameMenuPauseLink.OnClick = [this](TGameLink&) { PauseGame(); };
    GameMenuUnpauseLink.OnClick = [this](TGameLink&) { ResumeGame(); };
    GameMenuOptionsLink.OnClick = [this](TGameLink&) { OpenOptions(true); };
    GameMenuQuitLink.OnClick = [this](TGameLink&) {
        LoadPanel(GameMode == gmCareer ? "QuitConfirmCareer.dat" : "QuitConfirm.dat");
        GameScene.SetValue(gsQuitConfirm);
    };
    GameMenuBackLink.OnClick = [this](TGameLink&) { PanelBack(); };
    QuitOKLink.OnClick = [this](TGameLink&) {
        Host.Music->ResumeMusic();
        GameScene.SetValue(gsMenu);
    };
    QuitCancelLink.OnClick = [this](TGameLink&) { PanelBack(); };

    // The topic writer, from every topic-selection screen.
    MakeTopicLink.OnClick = [this](TGameLink&) { StartQuillbox(); };
}

void TFormMain::ClickHereLinkClick() {
    switch (GameScene.Value()) {
        case gsGameOver: GameScene.SetValue(gsMenu); break;
        default: break;  // the story and the victory pages belong to the career
    }
}

// Leaves the options or the credits: for the main menu, or back to the round
// the panel menu was opened from.
void TFormMain::OptionsDone() {
    if (OptionsFromPanel)
        PanelBack();
    else
        GameScene.SetValue(gsMenu);
}

void TFormMain::ShowStoryPage(int page) {
    StoryPage = page;
    ClickHereLink.SetVisible(false);
    StoryLinkDelayer.Start();
    if (GameScene.Value() == gsStory)
        LoadBackground("Story" + std::to_string(StoryPage) + ".dat");
    else
        GameScene.SetValue(gsStory);
}

void TFormMain::PauseGame() {
    LoadPanel("Black.dat");
    Host.Music->PauseMusic();
    StopRoundLoops();
    Paused = true;
    GameScene.SetValue(gsPaused);
}

void TFormMain::ResumeGame() {
    Host.Music->ResumeMusic();
    Paused = false;
    GameScene.SetValue(gsMainGame);
}

void TFormMain::OpenPanelMenu() {
    PausedBeforePanel = Paused;
    GameMenuPauseLink.SetVisible(false);
    GameMenuUnpauseLink.SetVisible(false);
    if (GameScene.Value() == gsMainGame) GameMenuPauseLink.SetVisible(true);
    if (GameScene.Value() == gsPaused) GameMenuUnpauseLink.SetVisible(true);
    PauseGame();
    DrawPausedFrame();
    Present();
    LoadPanel("GameMenu.dat");
    GameScene.SetValue(gsPanelMenu);
}

void TFormMain::PanelBack() {
    if (PausedBeforePanel)
        PauseGame();
    else
        ResumeGame();
}

void TFormMain::StartQuillbox() {
    if (!Host.Messages->Confirm("Quit this game and run the Quillbox program?")) return;
    std::error_code ec;
    const auto program = std::filesystem::absolute(Folders.game / "TOPIC" / "Quillbox", ec);
    std::string why;
    if (ec || !SpawnProgram(program, &why)) {
        Host.Messages->ShowError("Cannot start " + program.string() + ": " +
                                 (ec ? ec.message() : why));
        return;
    }
    CloseGame();
}

}  // namespace sagerun
