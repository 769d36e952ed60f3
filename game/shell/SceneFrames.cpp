// The scene-change handler and the frame handler of every scene.

#include <cmath>

#include "shell/UMain.hpp"

namespace sagerun {

std::filesystem::path TFormMain::DataFile(const std::string& name) const {
    return Folders.data / name;
}

// A scene's background that cannot be loaded is told once; the scene still
// changes and is drawn on black.
void TFormMain::LoadBackground(const std::string& name) {
    const std::string fault =
        BackgroundPicture->LoadOrBlank(DataFile(name), kSurfaceWidth, kSurfaceHeight);
    if (!fault.empty()) Host.Messages->ShowError(fault);
}
void TFormMain::LoadSplash(const std::string& name) {
    BackgroundPicture->LoadFromFile(Folders.fsData / name);
}
void TFormMain::LoadPanel(const std::string& name) { PanelPicture->LoadFromFile(DataFile(name)); }
void TFormMain::LoadSecondPanel(const std::string& name) {
    SecondPanelPicture->LoadFromFile(DataFile(name));
}

// The picture helpers never stop a frame: a picture that cannot be drawn is
// simply not drawn.
void TFormMain::DrawBackground() { DXDraw1->Draw(0, 0, *BackgroundPicture); }
void TFormMain::DrawSplash() {
    DXDraw1->StretchDraw(SDL_Rect{0, 0, kSurfaceWidth, kSurfaceHeight}, *BackgroundPicture);
}
void TFormMain::DrawPanel(int x, int y) { DXDraw1->Draw(x, y, *PanelPicture); }
void TFormMain::DrawSecondPanel(int x, int y) { DXDraw1->Draw(x, y, *SecondPanelPicture); }
void TFormMain::DrawImage(const std::string& name, int x, int y) {
    DrawFrame(DXDraw1->Surface(), DXImageList1.FindImage(name), x, y, 0);
}

void TFormMain::PlayRoundMusic(TBackgroundKind kind, TSubMode subMode) {
    int track = mkOrdinaryBar;
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar: track = mkOrdinaryBar; break;
        case TBackgroundKind::bgVillage: track = mkVillage; break;
        case TBackgroundKind::bgIndianPlace: track = mkIndianPlace; break;
        case TBackgroundKind::bgFancyBar: track = mkFancyBar; break;
        case TBackgroundKind::bgLostTown: track = mkLostTown; break;
        case TBackgroundKind::bgMine: track = mkMine; break;
    }
    if (GameMode == gmCareer &&
        (subMode == TSubMode::smChallenger || subMode == TSubMode::smLastBullet))
        track = mkChallenger;
    Host.Music->PlayTrack(track);
}

void TFormMain::SceneChanged(TGameScene&, TGameSceneValues, TGameSceneValues scene) {
    // 1. Background and panels of the new scene.
    switch (scene) {
        case gsMenu:
        case gsSecondMenu: LoadBackground("Menu.dat"); break;
        case gsStory: LoadBackground("Story" + std::to_string(StoryPage) + ".dat"); break;
        case gsMap:
        case gsMapTopicSel: LoadBackground("Map.dat"); break;
        case gsMainGame:
            if (GameMode == gmSinglePlayer && SingleLevelBlackout) LoadPanel("Black.dat");
            break;
        case gsGameOver: LoadBackground("GameOver.dat"); break;
        case gsHallOfFame: LoadBackground("HallOfFame.dat"); break;
        case gsSingleTopicSel: LoadBackground("SingleTopicSel.dat"); break;
        case gsLastBulletTopicSel: LoadBackground("LBTopicSel.dat"); break;
        case gsVsCharacterSel:
            LoadBackground(VersusComputerChosen ? "CharSelComp.dat" : "CharSelHuman.dat");
            break;
        case gsLastBulletWin: LoadBackground("LastBulletWin.dat"); break;
        case gsChallengerConversation: LoadPanel("Black.dat"); break;
        case gsRestart: LoadBackground("Restart.dat"); break;
        default: break;
    }
    // 2. The player selection remembers whom it started with.
    if (scene == gsUserSelect && SelectedPlayerName) ActivePlayerName = *SelectedPlayerName;
    // 4. The round's looping sounds never follow the player out of a round.
    if (scene != gsMainGame) StopRoundLoops();
    // 5. Music of the new scene.
    switch (scene) {
        case gsMenu:
        case gsSingleTopicSel:
        case gsLastBulletTopicSel:
        case gsVsCharacterSel: Host.Music->PlayTrack(mkMenu); break;
        case gsStory: Host.Music->PlayTrack(mkStoryPages); break;
        case gsMap:
        case gsMapTopicSel: Host.Music->PlayTrack(mkMap); break;
        case gsMainGame:
            if (GameMode == gmCareer || GameMode == gmSinglePlayer)
                PlayRoundMusic(Background.Kind(), CurrentSubMode);
            else if (GameMode == gmLastBullet)
                Host.Music->PlayTrack(mkLastBullet);
            break;
        case gsGameOver:
        case gsRestart: Host.Music->PlayTrack(mkGameOver); break;
        case gsHallOfFame:
            if (HallOfFameCaller == 1) Host.Music->PlayTrack(mkMenu);
            break;
        case gsCareerVictory: Host.Music->PlayTrack(mkCareerVictory); break;
        default: break;
    }
}

// ---- frames -------------------------------------------------------------

void TFormMain::DrawLinks(std::initializer_list<TGameLink*> links) {
    for (TGameLink* link : links) link->Draw();
}

void TFormMain::DrawMenuFrame() {
    DrawBackground();
    if (SelectedPlayerName) {
        DXDraw1->Font = CanvasFont{"Arial", 10, fsBold | fsItalic, {0, 0, 0, 255}};
        const std::string welcome = "Welcome, " + *SelectedPlayerName + "!";
        DXDraw1->TextOut(18, 432, welcome);
        DXDraw1->Font.colour = SDL_Color{255, 255, 255, 255};
        DXDraw1->TextOut(17, 431, welcome);
    }
    ReleaseCanvas();
    DrawImage("MenuRowdy", 46, 239);
    MenuRowdyEyes.Draw();
    GameTitle->Draw();
    AdsLink.Draw();
    DrawLinks({&RowdysCareerLink, &PlayNowLink, &OptionsLink, &HallOfFameLink, &QuitLink,
               &ChangePlayerLink});
}

void TFormMain::DrawUserSelectFrame() {
    DrawMenuFrame();
    DrawPanel(50, 252);
    ReleaseCanvas();
    DrawLinks({&NewUserLink, &DeleteUserLink, &SelectUserLink});
}

void TFormMain::DrawMapFrame() {
    DrawBackground();
    ReleaseCanvas();
    DrawLinks({&MapChangeTopicLink, &MapStartLink, &MapBackLink});
}

// The frozen round: a black panel over the shelf, the pause sign, the frame
// of the round and its controls.
void TFormMain::DrawPausedFrame() {
    DrawPanel(13, 30);
    ReleaseCanvas();
    DrawImage("GamePaused", 268, 165);
    DrawFramePieces();
    TopicCaption.Draw();
    if (TopicCaption.Visible) DrawImage("PanelTopicTitle", TopicCaption.Left - 50, TopicCaption.Top);
    Keyboard.Draw();
    GuessNowButton.Draw();
    PanelMenuLink.Draw();
}

void TFormMain::DrawScene(TGameSceneValues scene) {
    switch (scene) {
        case gsSplash: DrawSplash(); break;
        case gsMenu: DrawMenuFrame(); break;
        case gsStory:
            StoryLinkDelayer.Tick();
            DrawBackground();
            ReleaseCanvas();
            ClickHereLink.Draw();
            break;
        case gsSecondMenu:
            DrawBackground();
            ReleaseCanvas();
            DrawImage("MenuRowdy", 46, 239);
            MenuRowdyEyes.Draw();
            GameTitle->Draw();
            DrawLinks({&LastBulletLink, &SinglePlayerModeLink, &VersusLink, &Menu2BackLink});
            break;
        case gsUserSelect: DrawUserSelectFrame(); break;
        case gsAddPlayer:
            DrawUserSelectFrame();
            DrawSecondPanel(200, 300);
            ReleaseCanvas();
            DrawLinks({&OKNameLink, &CancelNameLink});
            break;
        case gsMainGame: DrawMainGameFrame(); break;
        case gsOptions:
            if (!OptionsFromPanel) DrawMenuFrame();
            DrawPanel(166, 91);
            ReleaseCanvas();
            SoundCheckBox.Draw();
            MusicCheckBox.Draw();
            FullScreenCheckBox.Draw();
            DrawLinks({&OptionsDoneLink, &CreditsLink, &MusicUpLink, &MusicDownLink, &SoundUpLink,
                       &SoundDownLink});
            break;
        case gsCredits:
            if (!OptionsFromPanel) DrawMenuFrame();
            DrawPanel(170, 10);
            ReleaseCanvas();
            CreditsDoneLink.Draw();
            break;
        case gsPaused: DrawPausedFrame(); break;
        case gsMap: DrawMapFrame(); break;
        case gsGameOver:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&ClickHereLink, &GameOverToMenuLink, &GameOverRestartLink});
            break;
        case gsHallOfFame:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&HOFClickHereLink, &HOFNextModeLink});
            break;
        case gsSingleTopicSel:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&LocationDownLink, &LocationUpLink, &StartSingleLink, &SingleBackLink,
                       &RandomTopicEditLink, &SelectRandomTopicLink, &MakeTopicLink});
            break;
        case gsLastBulletTopicSel:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&StartLastBulletLink, &LastBulletBackLink, &RandomTopicEditLink,
                       &SelectRandomTopicLink, &MakeTopicLink});
            break;
        case gsVsCharacterSel:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&CharacterSelBackLink, &LocationDownLink, &LocationUpLink, &VsCompStillLink,
                       &VsHumanStillLink, &StartVersusLink, &RandomTopicEditLink,
                       &SelectRandomTopicLink, &MakeTopicLink});
            break;
        case gsLastBulletWin:
            DrawBackground();
            ReleaseCanvas();
            LastBulletToMenuLink.Draw();
            break;
        case gsCareerVictory:
            DrawBackground();
            ReleaseCanvas();
            ClickHereLink.Draw();
            break;
        case gsVsHumanWinning:
        case gsVsCompWinning:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&VSPlayAgainLink, &VSEndGameLink});
            break;
        case gsRestart:
            DrawBackground();
            ReleaseCanvas();
            DrawLinks({&ContinueYesLink, &ContinueNoLink, &SaveThenMenuLink});
            break;
        case gsChallengerConversation:
            DrawPanel(13, 30);
            ReleaseCanvas();
            break;
        case gsGuessNow:
            DrawPanel(194, 111);
            ReleaseCanvas();
            DrawLinks({&GuessNowOKLink, &GuessNowCancelLink});
            break;
        case gsGuessNowSorry:
            DrawPanel(194, 111);
            ReleaseCanvas();
            GuessNowSorryOKLink.Draw();
            break;
        case gsLastBulletHint:
            DrawPanel(190, 103);
            ReleaseCanvas();
            LastBulletHintOKLink.Draw();
            break;
        case gsModeLockedInfo:
        case gsUnlockMessage: break;
        case gsNoTopicMessage:
            if (ReturnScene == gsSingleTopicSel || ReturnScene == gsLastBulletTopicSel ||
                ReturnScene == gsVsCharacterSel)
                DrawScene(ReturnScene);
            DrawPanel(330, 300);
            ReleaseCanvas();
            NoTopicOKLink.Draw();
            break;
        case gsMapTopicSel:
            DrawMapFrame();
            DrawPanel(182, 49);
            ReleaseCanvas();
            DrawLinks({&RandomTopicEditLink, &SelectRandomTopicLink, &MapTopicOKLink,
                       &MapTopicCancelLink, &MakeTopicLink});
            break;
        case gsNoContinueConfirm:
            DrawBackground();
            DrawPanel(220, 155);
            ReleaseCanvas();
            DrawLinks({&NoContinueOKLink, &NoContinueCancelLink});
            break;
        case gsContinueCareerConfirm:
            DrawMenuFrame();
            DrawPanel(239, 65);
            ReleaseCanvas();
            DrawLinks({&ContinueCareerLink, &StartNewCareerLink});
            break;
        case gsNewCareerConfirm:
            DrawMenuFrame();
            DrawPanel(239, 65);
            ReleaseCanvas();
            DrawLinks({&ContinueCareerLink, &StartNewCareerLink});
            DrawSecondPanel(280, 110);
            ReleaseCanvas();
            DrawLinks({&NewCareerOKLink, &NewCareerCancelLink});
            break;
        case gsMapToMenuConfirm:
            DrawMapFrame();
            DrawPanel(180, 180);
            ReleaseCanvas();
            DrawLinks({&MapToMenuOKLink, &MapToMenuCancelLink});
            break;
        case gsPanelMenu:
            DrawPanel(215, 95);
            ReleaseCanvas();
            DrawLinks({&GameMenuPauseLink, &GameMenuUnpauseLink, &GameMenuOptionsLink,
                       &GameMenuQuitLink, &GameMenuBackLink});
            break;
        case gsQuitConfirm:
            DrawPanel(181, 160);
            ReleaseCanvas();
            DrawLinks({&QuitOKLink, &QuitCancelLink});
            break;
        case gsDelUserConfirm:
            DrawUserSelectFrame();
            DrawSecondPanel(192, 239);
            ReleaseCanvas();
            DrawLinks({&DelUserOKLink, &DelUserCancelLink});
            break;
        case gsQuitProgConfirm:
            DrawMenuFrame();
            DrawPanel(273, 306);
            ReleaseCanvas();
            DrawLinks({&QuitProgOKLink, &QuitProgCancelLink});
            break;
    }
}

}  // namespace sagerun
