#include "shell/UMain.hpp"

#include <cmath>
#include <cstdio>
#include <future>
#include <stdexcept>
#include <system_error>

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/ModeTable.hpp"
#include "records/HallOfFameScreenClass.hpp"
#include "records/OptionsScreensClass.hpp"
#include "records/PlayerName.hpp"
#include "records/PlayerScreensClass.hpp"
#include "records/RecordNoteBox.hpp"
#include "round/RoundScreensClass.hpp"
#include "scenery/LocationChooserClass.hpp"
#include "scenery/SceneryArea.hpp"
#include "shell/Display.hpp"
#include "shell/DistributionHooks.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/PauseScreensClass.hpp"
#include "shell/StartupTrace.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

TFormMain::TFormMain(std::filesystem::path gameFolder, FormHost host)
    : Folders(gameFolders(gameFolder)), Host(std::move(host)) {
    if (!Host.Messages || !Host.Music || !Host.Random)
        throw std::logic_error("the main form needs message boxes, music and a random source");
}

TFormMain::~TFormMain() = default;

void TFormMain::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Host.Messages->ShowError(e.what());
    }
}

TRoundRules& TFormMain::Rules() {
    return Modes->Rules(GameMode);
}

std::string TFormMain::PlayerName() const {
    if (SelectedPlayerName && isValidPlayerName(*SelectedPlayerName)) return *SelectedPlayerName;
    return std::string(kDefaultPlayerName);
}

void TFormMain::ShowCursor() {
    if (!Host.Screen) return;
    Host.Screen->SetHandCursor(MouseCursor.Hand);
    Host.Screen->SetPointerHidden(MouseCursor.Hidden);
}

void TFormMain::WarpMouse(int x, int y) {
    if (Host.Screen) Host.Screen->WarpPointer(x, y);
}

// ---- start-up ----------------------------------------------------------

void TFormMain::FormCreate() {
    std::error_code ec;
    if (!std::filesystem::is_directory(Folders.game, ec))
        throw std::runtime_error("The game folder " + Folders.game.string() + " cannot be opened.");
    std::filesystem::create_directories(Folders.save, ec);

    // The two catalogues are read side by side: the sounds (the larger file)
    // on a thread of their own while the pictures are read here. A fault in
    // either is thrown from here as before.
    std::future<std::vector<SoundItemData>> sounds =
        std::async(std::launch::async, [file = Folders.game / "Data-S"] { return readSoundCatalogue(file); });
    DXDraw1 = std::make_unique<BackSurface>(Folders.game / "fonts");
    DXImageList1.LoadFromFile(Folders.game / "Data-G");
    TracePhase("image catalogue");
    DXWaveList1 = sounds.get();
    TracePhase("sound catalogue read");

    CreateGameObjects();
    TracePhase("game objects");
    InitGameState();
    ReadAreaFiles();
    TracePhase("player files");
    ApplyOptions();
    TracePhase("options applied");
    StartSplash();
}

// Every area reads its files; whatever they have to say (a damaged file set
// aside, a folder that cannot be written) comes in one message box.
void TFormMain::ReadAreaFiles() {
    std::string told;
    for (const auto& area : areas_) {
        const std::string text = area->ReadFiles();
        if (text.empty()) continue;
        if (!told.empty()) told += "\n\n";
        told += text;
    }
    if (!told.empty()) Host.Messages->ShowError(told);
}

// The state every area starts the game with.
void TFormMain::InitGameState() {
    GameMode = gmCareer;
    for (const auto& area : areas_) area->InitState();
}

// The shared objects first, then the round, then the areas with their
// screens and links, then the game modes. Each area describes its screens
// once; the scene change, the frames and the input read those descriptions.
void TFormMain::CreateGameObjects() {
    BackgroundPicture = std::make_unique<Picture>();
    PanelPicture = std::make_unique<Picture>();
    SecondPanelPicture = std::make_unique<Picture>();

    // The one sound player, loaded with the sounds of "Data-S".
    if (Host.Sounds) {
        SFXPlayer = Host.Sounds;
    } else {
        ownSFXPlayer_ = std::make_unique<TSFXPlayer>(Host.Audio);
        SFXPlayer = ownSFXPlayer_.get();
    }
    // The player keeps what it needs of the catalogue; the form keeps nothing.
    SFXPlayer->LoadFromItems(std::move(DXWaveList1), "Data-S");
    DXWaveList1.clear();
    SFXPlayer->Mute = false;
    TracePhase("sounds decoded");

    Stage.DXDraw = DXDraw1.get();
    Stage.DXImageList = &DXImageList1;
    Stage.SFXPlayer = SFXPlayer;
    Stage.Cursor = &MouseCursor;
    Stage.DXTimerInterval = DXTimerInterval;

    GameScene.SetValue(gsSplash);
    GameScene.OnChanged = [this](TGameScene& s, TGameSceneValues o, TGameSceneValues n) {
        SceneChanged(s, o, n);
    };
    Host.Music->SetVolume(50);

    Timer1.Interval = 2000;
    Timer1.OnTimer = [this](TTimer& t) { Timer1Timer(t); };

    FullScreenDelayer.DelayTime = 300;
    FullScreenDelayer.DXTimerInterval = DXTimerInterval;
    FullScreenDelayer.OnTrigger = [this](TDelayer& d) {
        SetFullScreen(true);
        d.Stop();
        if (Options.FullScreen) return;
        Options.FullScreen = true;
        KeepOptions();
    };

    Round = std::make_unique<TRound>(Stage, *Host.Random, Folders, *this);
    AllLinks.push_back(&Round->PanelMenuLink);

    AddArea<TMenuScreens>(*this);
    AddArea<TPauseScreens>(*this);
    AddArea<TOptionsScreens>(*this);
    AddArea<TPlayerScreens>(*this);
    AddArea<THallOfFameScreen>(*this);
    AddArea<TTopicScreens>(*this);
    AddArea<TLocationChooser>(*this);
    AddArea<TSceneryArea>(*this);
    AddArea<TRoundScreens>(*this);
    Modes = std::make_unique<TModeTable>(*this);

    for (const auto& area : areas_) area->DescribeScreens(Screens);
    Guarded([this] { Round->SetPlace(TBackgroundKind::bgOrdinaryBar); });
}

void TFormMain::PlaceLink(TGameLink& link, const char* image, int left, int top,
                          bool noInactiveImage, bool startsHidden) {
    link.SetStage(Stage);
    link.ImageName = image;
    link.Left = left;
    link.Top = top;
    link.NoInactiveImage = noInactiveImage;
    link.SetVisible(!startsHidden);
    // The hit rectangle is the frame size of the picture; a picture missing
    // from the catalogue keeps the default size (drawing it reports it).
    if (const ImageItem* item = DXImageList1.TryFindImage(image)) {
        link.Width = ImageWidth(*item);
        link.Height = ImageHeight(*item);
    }
    AllLinks.push_back(&link);
}

void TFormMain::ApplyOptions() {
    SFXPlayer->Mute = !Options.Sound;
    SFXPlayer->Volume = int(std::lrint(Options.SFXVolume * 100.0 / 7));
    Host.Music->SetMute(!Options.Music);
    Host.Music->SetVolume(int(std::lrint(Options.MusicVolume * 100.0 / 7)));
    SetFullScreen(Host.FullScreenThisRun.value_or(Options.FullScreen));
}

void TFormMain::KeepOptions() {
    ShowNote(*Host.Messages, Options.SaveOptions());
}

void TFormMain::StartSplash() {
    std::error_code ec;
    if (std::filesystem::exists(Folders.fsData / "splash2.jpg", ec)) {
        LoadSplash("splash2.jpg");
        Timer1.Tag = 1;
        Timer1.SetEnabled(true);
    } else if (std::filesystem::exists(Folders.fsData / "splash1.jpg", ec)) {
        LoadSplash("splash1.jpg");
        Timer1.Tag = 2;
        Timer1.SetEnabled(true);
    } else {
        Timer1.Tag = 2;
        Guarded([this] { Timer1Timer(Timer1); });
    }
}

void TFormMain::Timer1Timer(TTimer& timer) {
    if (timer.Tag == 1) {
        timer.Tag = 2;
        std::error_code ec;
        if (std::filesystem::exists(Folders.fsData / "splash1.jpg", ec))
            LoadSplash("splash1.jpg");
        else
            timer.Interval = 33;
        return;
    }
    timer.SetEnabled(false);
    GameScene.SetValue(gsMenu);
    for (const auto& area : areas_) area->SplashEnded();
    Host.Music->PlayTrack(mkMenu);
}

void TFormMain::AdvanceTimers(int elapsedMs) {
    Guarded([&] { Timer1.Advance(elapsedMs); });
}

// ---- frame ------------------------------------------------------------

void TFormMain::DXTimer1Timer() {
    if (!DXDraw1 || !DXDraw1->CanDraw()) return;
    try {
        FullScreenDelayer.Tick();
        if (Modal)
            Modal->Draw();
        else
            DrawScene(GameScene.Value());
        LastFrameError.clear();
    } catch (const std::exception& e) {
        if (e.what() != LastFrameError) {
            LastFrameError = e.what();
            Host.Messages->ShowError(LastFrameError);
        }
    }
    ++FramesDrawn;
    Present();
}

void TFormMain::Present() {
    if (Host.Screen) Host.Screen->Present(DXDraw1->Surface());
}

// ---- display modes ----------------------------------------------------

bool TFormMain::IsFullScreen() const {
    return Host.Screen && Host.Screen->FullScreen();
}

void TFormMain::ToggleFullScreen() {
    SetFullScreen(!IsFullScreen());
}

void TFormMain::SetFullScreen(bool on) {
    if (!Host.Screen || on == IsFullScreen()) return;
    DXDraw1->SetCanDraw(false);
    Host.Screen->SetFullScreen(on);
    DXDraw1->SetCanDraw(true);
}

void TFormMain::FormMaximised() {
    if (Host.Screen) Host.Screen->RestoreFromMaximised();
    FullScreenDelayer.Start();
}

// ---- focus ------------------------------------------------------------

void TFormMain::AppDeactivated() {
    if (GameScene.Value() == gsMainGame) {
        Guarded([this] {
            PauseGame();
            DrawPausedFrame();
            Present();
        });
    } else {
        Host.Music->PauseMusic();
    }
}

void TFormMain::AppActivated() {
    if (GameScene.Value() != gsPaused) Host.Music->ResumeMusic();
}

// ---- closing ----------------------------------------------------------

// The distributor's closing hooks run first; closing is always allowed.
bool TFormMain::FormCloseQuery() {
    std::error_code ec;
    if (std::filesystem::exists(Folders.game / "play.url", ec))
        OpenShortcut(Folders.game / "play.url");
    const auto wgame = Folders.fsCommand / "wgame";
    if (IsPlainExecutable(wgame)) {
        std::string why;
        if (!SpawnProgram(std::filesystem::absolute(wgame, ec), &why))
            std::fprintf(stderr, "sagerun: cannot start %s: %s\n", wgame.c_str(), why.c_str());
    }
    return true;
}

// Every area writes what it keeps once more. Nobody may be there to read a
// message box (a logout, SIGTERM), so a failure goes to the error stream.
void TFormMain::FormClose() {
    for (const auto& area : areas_)
        if (const std::string failed = area->Closing(); !failed.empty())
            std::fprintf(stderr, "sagerun: %s\n", failed.c_str());
}

void TFormMain::CloseGame() {
    if (!FormCloseQuery()) return;
    FormClose();
    if (Host.RequestClose) Host.RequestClose();
}

// Opens a web shortcut of the game folder; anything but an http(s) address
// is ignored, and so is a failure of the opener.
void TFormMain::OpenShortcut(const std::filesystem::path& file) {
    const auto url = ReadInternetShortcut(file);
    if (!url) return;
    if (Host.OpenURL)
        Host.OpenURL(*url);
    else if (SDL_OpenURL(url->c_str()) != 0)
        std::fprintf(stderr, "sagerun: cannot open %s: %s\n", url->c_str(), SDL_GetError());
}

}  // namespace sagerun
