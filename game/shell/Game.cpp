#include "shell/Game.hpp"

#include <cmath>
#include <cstdio>
#include <future>
#include <stdexcept>
#include <system_error>

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/ModeTable.hpp"
#include "records/HallOfFameArea.hpp"
#include "records/OptionsArea.hpp"
#include "records/PlayerName.hpp"
#include "records/PlayersArea.hpp"
#include "records/RecordNoteBox.hpp"
#include "round/RoundArea.hpp"
#include "scenery/LocationChooserArea.hpp"
#include "scenery/SceneryArea.hpp"
#include "shell/Display.hpp"
#include "shell/DistributionHooks.hpp"
#include "shell/MenuArea.hpp"
#include "shell/PauseArea.hpp"
#include "shell/StartupTrace.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

TGame::TGame(std::filesystem::path gameFolder, FormHost host)
    : Folders(gameFolders(gameFolder)), Host(std::move(host)) {
    if (!Host.Messages || !Host.Music || !Host.Random)
        throw std::logic_error("the main form needs message boxes, music and a random source");
}

TGame::~TGame() = default;

void TGame::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Host.Messages->ShowError(e.what());
    }
}

TRoundRules& TGame::Rules() {
    return Modes->Rules(GameMode);
}

std::string TGame::PlayerName() const {
    if (SelectedPlayerName && isValidPlayerName(*SelectedPlayerName)) return *SelectedPlayerName;
    return std::string(kDefaultPlayerName);
}

void TGame::ShowCursor() {
    if (!Host.Screen) return;
    Host.Screen->SetHandCursor(MouseCursor.Hand);
    Host.Screen->SetPointerHidden(MouseCursor.Hidden);
}

void TGame::WarpMouse(int x, int y) {
    if (Host.Screen) Host.Screen->WarpPointer(x, y);
}

// ---- start-up ----------------------------------------------------------

void TGame::Start() {
    std::error_code ec;
    if (!std::filesystem::is_directory(Folders.game, ec))
        throw std::runtime_error("The game folder " + Folders.game.string() + " cannot be opened.");
    std::filesystem::create_directories(Folders.save, ec);

    // The two catalogues are read side by side: the sounds (the larger file)
    // on a thread of their own while the pictures are read here. A fault in
    // either is thrown from here as before.
    std::future<std::vector<SoundItemData>> sounds =
        std::async(std::launch::async, [file = Folders.game / "Data-S"] { return readSoundCatalogue(file); });
    Surface = std::make_unique<BackSurface>(Folders.game / "fonts");
    Images.LoadFromFile(Folders.game / "Data-G");
    TracePhase("image catalogue");
    SoundItems = sounds.get();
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
void TGame::ReadAreaFiles() {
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
void TGame::InitGameState() {
    GameMode = gmCareer;
    for (const auto& area : areas_) area->InitState();
}

// The shared objects first, then the round, then the areas with their
// screens and links, then the game modes. Each area describes its screens
// once; the scene change, the frames and the input read those descriptions.
void TGame::CreateGameObjects() {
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
    SFXPlayer->LoadFromItems(std::move(SoundItems), "Data-S");
    SoundItems.clear();
    SFXPlayer->Mute = false;
    TracePhase("sounds decoded");

    Stage.DXDraw = Surface.get();
    Stage.DXImageList = &Images;
    Stage.SFXPlayer = SFXPlayer;
    Stage.Cursor = &MouseCursor;
    Stage.DXTimerInterval = DXTimerInterval;

    GameScene.SetValue(gsSplash);
    GameScene.OnChanged = [this](TGameScene& s, TGameSceneValues o, TGameSceneValues n) {
        SceneChanged(s, o, n);
    };
    Host.Music->SetVolume(50);

    SplashTimer.Interval = 2000;
    SplashTimer.OnTimer = [this](TTimer& t) { SplashTimerTick(t); };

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

    AddArea<TMenuArea>(*this);
    AddArea<TPauseArea>(*this);
    AddArea<TOptionsArea>(*this);
    AddArea<TPlayersArea>(*this);
    AddArea<THallOfFameArea>(*this);
    AddArea<TTopicArea>(*this);
    AddArea<TLocationChooserArea>(*this);
    AddArea<TSceneryArea>(*this);
    AddArea<TRoundArea>(*this);
    Modes = std::make_unique<TModeTable>(*this);

    for (const auto& area : areas_) area->DescribeScreens(Screens);
    Screens.Finish();
    Guarded([this] { Round->SetPlace(TBackgroundKind::bgOrdinaryBar); });
}

void TGame::PlaceLink(TGameLink& link, const char* image, int left, int top,
                          bool noInactiveImage, bool startsHidden) {
    link.SetStage(Stage);
    link.ImageName = image;
    link.Left = left;
    link.Top = top;
    link.NoInactiveImage = noInactiveImage;
    link.SetVisible(!startsHidden);
    // The hit rectangle is the frame size of the picture; a picture missing
    // from the catalogue keeps the default size (drawing it reports it).
    if (const ImageItem* item = Images.TryFindImage(image)) {
        link.Width = ImageWidth(*item);
        link.Height = ImageHeight(*item);
    }
    AllLinks.push_back(&link);
}

void TGame::ApplyOptions() {
    SFXPlayer->Mute = !Options.Sound;
    SFXPlayer->Volume = int(std::lrint(Options.SFXVolume * 100.0 / 7));
    Host.Music->SetMute(!Options.Music);
    Host.Music->SetVolume(int(std::lrint(Options.MusicVolume * 100.0 / 7)));
    SetFullScreen(Host.FullScreenThisRun.value_or(Options.FullScreen));
}

void TGame::KeepOptions() {
    ShowNote(*Host.Messages, Options.SaveOptions());
}

void TGame::StartSplash() {
    std::error_code ec;
    if (std::filesystem::exists(Folders.fsData / "splash2.jpg", ec)) {
        LoadSplash("splash2.jpg");
        SplashStep = TSplashStep::ssFirstPicture;
        SplashTimer.SetEnabled(true);
    } else if (std::filesystem::exists(Folders.fsData / "splash1.jpg", ec)) {
        LoadSplash("splash1.jpg");
        SplashStep = TSplashStep::ssLastPicture;
        SplashTimer.SetEnabled(true);
    } else {
        SplashStep = TSplashStep::ssLastPicture;
        Guarded([this] { SplashTimerTick(SplashTimer); });
    }
}

void TGame::SplashTimerTick(TTimer& timer) {
    if (SplashStep == TSplashStep::ssFirstPicture) {
        SplashStep = TSplashStep::ssLastPicture;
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

void TGame::AdvanceTimers(int elapsedMs) {
    Guarded([&] { SplashTimer.Advance(elapsedMs); });
}

// ---- frame ------------------------------------------------------------

void TGame::FrameTick() {
    if (!Surface || !Surface->CanDraw()) return;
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

void TGame::Present() {
    if (Host.Screen) Host.Screen->Present(Surface->Surface());
}

// ---- display modes ----------------------------------------------------

bool TGame::IsFullScreen() const {
    return Host.Screen && Host.Screen->FullScreen();
}

void TGame::ToggleFullScreen() {
    SetFullScreen(!IsFullScreen());
}

void TGame::SetFullScreen(bool on) {
    if (!Host.Screen || on == IsFullScreen()) return;
    Surface->SetCanDraw(false);
    Host.Screen->SetFullScreen(on);
    Surface->SetCanDraw(true);
}

void TGame::WindowMaximised() {
    if (Host.Screen) Host.Screen->RestoreFromMaximised();
    FullScreenDelayer.Start();
}

// ---- focus ------------------------------------------------------------

void TGame::AppDeactivated() {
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

void TGame::AppActivated() {
    if (GameScene.Value() != gsPaused) Host.Music->ResumeMusic();
}

// ---- closing ----------------------------------------------------------

// The distributor's closing hooks run first; closing is always allowed.
bool TGame::MayClose() {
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
void TGame::Shutdown() {
    for (const auto& area : areas_)
        if (const std::string failed = area->Closing(); !failed.empty())
            std::fprintf(stderr, "sagerun: %s\n", failed.c_str());
}

void TGame::CloseGame() {
    if (!MayClose()) return;
    Shutdown();
    if (Host.RequestClose) Host.RequestClose();
}

// Opens a web shortcut of the game folder; anything but an http(s) address
// is ignored, and so is a failure of the opener.
void TGame::OpenShortcut(const std::filesystem::path& file) {
    const auto url = ReadInternetShortcut(file);
    if (!url) return;
    if (Host.OpenURL)
        Host.OpenURL(*url);
    else if (SDL_OpenURL(url->c_str()) != 0)
        std::fprintf(stderr, "sagerun: cannot open %s: %s\n", url->c_str(), SDL_GetError());
}

}  // namespace sagerun
