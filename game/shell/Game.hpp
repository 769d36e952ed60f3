#pragma once
// The main form: the host of the game. It owns the back surface, the
// catalogues, the timers, the picture holders, the scene and the stage, runs
// start-up and the frame loop, and hands every frame, mouse event and key to
// the screen of the current scene as the screen table describes it. The
// screens, their links and the game modes live in the areas (TGameArea) the
// form creates; the round lives in TRound.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CatalogueFile.hpp"
#include "GamePaths.hpp"
#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "audio/MusicPlayer.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/DelayerClass.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/Picture.hpp"
#include "gfx/Stage.hpp"
#include "records/GameOptionsClass.hpp"
#include "round/Round.hpp"
#include "shell/GameArea.hpp"
#include "shell/GameSceneClass.hpp"
#include "shell/MessageBoxes.hpp"
#include "shell/Screen.hpp"
#include "shell/Timer.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

class AudioDevice;
class Display;
class TSFXPlayer;
class TModeTable;

// What the program around the form provides. The form never reaches for
// globals: the real game and the test harness each fill this in.
struct FormHost {
    MessageBoxes* Messages = nullptr;
    MusicPlayer* Music = nullptr;
    RandomSource* Random = nullptr;
    Display* Screen = nullptr;           // may be null: nothing is presented
    std::function<void()> RequestClose;  // ends the message loop
    AudioDevice* Audio = nullptr;        // may be null or closed: a silent game
    // The sound player to use instead of one of the form's own (tests record
    // the sounds through it); loaded from "Data-S" by the form either way.
    TSFXPlayer* Sounds = nullptr;
    // Opens an http(s) address with the desktop's default opener; when empty
    // the form uses SDL_OpenURL.
    std::function<void(const std::string& url)> OpenURL;
    // Full screen or a window for this run (the command line); unset: the
    // option decides. The option itself is not changed by it.
    std::optional<bool> FullScreenThisRun;
};

class TGame : public TRoundHost {
   public:
    TGame(std::filesystem::path gameFolder, FormHost host);
    ~TGame() override;
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Start-up. Throws when the game cannot run at all (a catalogue is
    // missing or damaged); the program shows the text and exits.
    void Start();

    // One frame of the frame timer.
    void FrameTick();
    // Wall time for the window-system timers (the splash timer).
    void AdvanceTimers(int elapsedMs);

    // Input, in surface coordinates and the game's own key codes.
    void MouseMove(int x, int y);
    void MouseDown(int button, int x, int y);
    void MouseUp(int button, int x, int y);
    void MouseWheel(int x, int y, int notches);
    void KeyDown(SDL_Keycode key, Uint16 modifiers);
    void KeyPress(char c);
    void WindowMaximised();
    void AppDeactivated();
    void AppActivated();
    bool MayClose();
    void Shutdown();

    // Runs an event handler the way the window framework did: an error ends
    // the handler, its text is shown, and the game carries on.
    void Guarded(const std::function<void()>& handler);

    // Makes sound, music, volumes and the display mode follow Options.
    void ApplyOptions();
    // Writes the options now, after a change; a failure is shown.
    void KeepOptions();

    // Display modes.
    void ToggleFullScreen();
    void SetFullScreen(bool on);
    bool IsFullScreen() const;

    // The scene change handler and the frame of a scene, both read from the
    // screen table.
    void SceneChanged(TGameScene& sender, TGameSceneValues oldScene, TGameSceneValues newScene);
    void DrawScene(TGameSceneValues scene);

    // Drawing helpers of the screens.
    void DrawBackground();
    void DrawSplash();
    void DrawPanel(int x, int y);
    void DrawSecondPanel(int x, int y);
    void DrawImage(const std::string& name, int x, int y);
    void ReleaseCanvas() { Surface->ReleaseCanvas(); }
    void LoadBackground(const std::string& name);
    void LoadSplash(const std::string& name);
    void LoadPanel(const std::string& name);
    void LoadSecondPanel(const std::string& name);
    void Present();

    // The pause, the round's panel menu and leaving the game (MenuScreens.cpp).
    void PauseGame();
    void ResumeGame();
    void DrawPausedFrame();
    void OpenPanelMenu();
    void PanelBack();
    void StartQuillbox();
    // Closes the game the way the window's close command does.
    void CloseGame();
    // Opens a web shortcut of the game folder (http and https only).
    void OpenShortcut(const std::filesystem::path& file);

    // A link of some screen: its picture, place and size from the catalogue.
    void PlaceLink(TGameLink& link, const char* image, int left, int top,
                   bool noInactiveImage = false, bool startsHidden = false);
    // Every link of every screen, in the order they were placed.
    std::vector<TGameLink*> AllLinks;

    // The areas that bring the screens; T must be one of them.
    template <class T>
    T& Area() {
        for (const auto& area : areas_)
            if (auto* a = dynamic_cast<T*>(area.get())) return *a;
        throw std::logic_error("no such area of the game");
    }
    template <class T, class... Args>
    T& AddArea(Args&&... args) {
        auto area = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *area;
        areas_.push_back(std::move(area));
        return ref;
    }
    const TScreen& Screen(TGameSceneValues scene) const { return Screens[scene]; }

    // What the round asks of the game.
    TRoundRules& Rules() override;
    void ShowError(const std::string& text) override { Host.Messages->ShowError(text); }
    MusicPlayer& Music() override { return *Host.Music; }
    TGameScene& Scene() override { return GameScene; }
    // The selected player, or the default player's name while there is none.
    std::string PlayerName() const override;
    void ShowCursor() override;
    void WarpMouse(int x, int y) override;

    // ---- members -------------------------------------------------------
    const GameFolders Folders;
    FormHost Host;

    std::unique_ptr<BackSurface> Surface;
    ImageList Images;
    std::vector<SoundItemData> SoundItems;
    int DXTimerInterval = 33;
    TTimer SplashTimer;
    // Where the splash stands: the distributor's picture, then the game's,
    // then the menu.
    enum class TSplashStep : std::uint8_t { ssFirstPicture, ssLastPicture };
    TSplashStep SplashStep = TSplashStep::ssLastPicture;
    TStage Stage;

    // The game mode byte: 0 career, 1 single player, 2 versus computer,
    // 3 versus human, 4 Last Bullet. Only the mode table reads it.
    std::uint8_t GameMode = gmCareer;
    TGameOptions Options;
    // The selected player's name; empty until the player list is built.
    std::optional<std::string> SelectedPlayerName;
    // Copy of the round's pause taken when the panel menu opens.
    bool PausedBeforePanel = false;

    std::unique_ptr<Picture> BackgroundPicture, PanelPicture, SecondPanelPicture;
    TGameScene GameScene;
    TScreenTable Screens;
    // A dialog open over the current screen (null: none). While it is open
    // it alone takes the mouse and the keys, and it alone is drawn: the
    // screen beneath stays as its last frame left it.
    TScreenObject* Modal = nullptr;
    TDelayer FullScreenDelayer;
    TSFXPlayer* SFXPlayer = nullptr;  // the one sound player
    TMouseCursor MouseCursor;
    std::unique_ptr<TRound> Round;
    std::unique_ptr<TModeTable> Modes;

    // What the last frame error said, so a fault that repeats every frame is
    // shown once rather than thirty times a second.
    std::string LastFrameError;
    int FramesDrawn = 0;

   private:
    void InitGameState();
    void CreateGameObjects();
    void ReadAreaFiles();
    void StartSplash();
    void SplashTimerTick(TTimer& sender);
    std::filesystem::path DataFile(const std::string& name) const;

    std::unique_ptr<TSFXPlayer> ownSFXPlayer_;
    std::vector<std::unique_ptr<TGameArea>> areas_;
};

}  // namespace sagerun
