#pragma once
// Boots the real game from the built game folder, headless: SDL's dummy video
// and audio drivers, a private copy of the folder's writable parts, a seeded
// random generator, message boxes that record instead of blocking.
//
//   GameHarness game;                 // splash pictures skipped unless asked
//   game.RunUntilScene(gsMenu);
//   game.Click(400, 100);
//   game.SaveFrame("menu.png");

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "shell/GameSceneClass.hpp"
#include "shell/MessageBoxes.hpp"
#include "shell/Game.hpp"
// Every area of the game, so tests can reach any screen's links.
#include "modes/ModeTable.hpp"
#include "modes/career/CareerArea.hpp"
#include "records/GameOverArea.hpp"
#include "modes/lastbullet/LastBulletArea.hpp"
#include "modes/single/SingleArea.hpp"
#include "modes/versus/VersusArea.hpp"
#include "records/HallOfFameArea.hpp"
#include "records/OptionsArea.hpp"
#include "records/PlayersArea.hpp"
#include "round/RoundArea.hpp"
#include "scenery/LocationChooserArea.hpp"
#include "scenery/SceneryArea.hpp"
#include "shell/MenuArea.hpp"
#include "shell/PauseArea.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

class Display;

class RecordingMessageBoxes : public MessageBoxes {
public:
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    bool Confirm(const std::string& text) override {
        Questions.push_back(text);
        return ConfirmAnswer;
    }
    std::vector<std::string> Errors;
    std::vector<std::string> Questions;
    bool ConfirmAnswer = false;
};

// The game's sound player, recording every request before passing it on.
class RecordingSFXPlayer : public TSFXPlayer {
public:
    using TSFXPlayer::TSFXPlayer;
    void PlaySound(const std::string& name) override {
        Played.push_back(name);
        TSFXPlayer::PlaySound(name);
    }
    void PlayLooped(const std::string& name) override {
        Looped.push_back(name);
        TSFXPlayer::PlayLooped(name);
    }
    void StopSound(const std::string& name) override {
        Stopped.push_back(name);
        TSFXPlayer::StopSound(name);
    }
    int CountPlayed(const std::string& name) const {
        int n = 0;
        for (const auto& s : Played) n += s == name;
        return n;
    }
    void Forget() {
        Played.clear();
        Looped.clear();
        Stopped.clear();
    }
    std::vector<std::string> Played, Looped, Stopped;
};

// What a mode setup decides before the first round of a level: the game
// mode, the bullets, the fuse, the place and the topic.
struct RoundSetup {
    std::uint8_t Mode = gmSinglePlayer;
    TSubMode SubMode = TSubMode::smNormal;
    int Bullets = 6;          // the mode's standard bullets
    int FuseTime = 300000;    // ms
    TBackgroundKind Place = TBackgroundKind::bgOrdinaryBar;
    std::string Topic = "Countries in Europe.lsd";  // a built-in topic file
    TActiveTurn Turn = TActiveTurn::atRight;
    // When set, the round plays a topic written for the test that holds only
    // this phrase (upper row, lower row), so every round serves it.
    std::string PhraseUp, PhraseLow;
};

struct HarnessOptions {
    std::uint64_t Seed = 1;
    // Where the game folder comes from (the build's game folder by default).
    std::filesystem::path SourceFolder;
    // Called with the private game folder before the game starts, to add,
    // remove or damage files.
    std::function<void(const std::filesystem::path&)> Prepare;
    // The game starts in a window: unless the folder already holds one, an
    // "Options.dat" with full screen off is written before the start.
    bool Windowed = true;
    // The players of "Names.dat", written before the start unless the folder
    // already holds one; none: the game's first start (the name entry).
    std::vector<std::string> Players{"TESTER"};
    bool Boot = true;  // run Start in the constructor
    // Start the game from SourceFolder itself, as a player would (an
    // installed game folder): no private copy, nothing removed or prepared.
    bool InPlace = false;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    // Start-up; returns false (and records the message) when the game
    // refuses to start.
    bool Boot();
    // A new game on the same folder, as a player starts it again after
    // quitting (or after the game was killed): the form is made anew and
    // boots; the messages, sounds and music of the first game are forgotten.
    bool Restart();

    TGame& Form() { return *form_; }
    TRound& Round() { return *form_->Round; }
    TGameSceneValues Scene() const { return form_->GameScene.Value(); }
    const std::filesystem::path& GameFolder() const { return folder_; }
    RecordingMessageBoxes& Messages() { return messages_; }
    SilentMusicBox& Music() { return music_; }
    RecordingSFXPlayer& Sounds() { return sounds_; }
    // The web addresses the game asked the desktop to open.
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    // The game asked to end its message loop.
    bool Closed() const { return quit_; }
    // The cursor shown: the hand (true) or the arrow.
    bool HandCursor() const { return form_->MouseCursor.Hand; }
    RandomSource& Random() { return random_; }
    std::string StartupError() const { return startupError_; }

    // One or more frames: 33 ms of timers, then one frame of the frame timer.
    void Step(int frames = 1);
    // Steps until the scene is reached; false when it is not within maxFrames.
    bool RunUntilScene(TGameSceneValues scene, int maxFrames = 600);

    // Sets up a level the way a mode flow does, enters the round's scene and
    // calls StartRound. With skipIntro the bartender's walk is stepped
    // through until the round is live.
    void StartRound(const RoundSetup& setup = {}, bool skipIntro = true);
    // Steps until the round is live; false when it is not within maxFrames.
    bool RunUntilLive(int maxFrames = 400);
    // The phrase's distinct letters, in order of first appearance.
    std::string PhraseLetters() const;
    // A letter that is not in the phrase (the first from the end of the alphabet).
    char MissingLetter(int nth = 0) const;

    // Input through the same event routing as the real game (surface coordinates).
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, int button = SDL_BUTTON_LEFT);
    void MouseUp(int x, int y, int button = SDL_BUTTON_LEFT);
    void Click(int x, int y, int button = SDL_BUTTON_LEFT);
    // The wheel turned by `notches` (positive: away from the player).
    void Wheel(int x, int y, int notches);
    void KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    void Type(const std::string& utf8);
    void FocusLost();
    void FocusGained();

    // The back surface as it stands.
    SDL_Surface* BackSurface() const;
    Uint32 PixelAt(int x, int y) const;  // 0x00RRGGBB
    bool SaveFrame(const std::filesystem::path& png) const;

private:
    void Route(const SDL_Event& e);
    void MakeForm();

    HarnessOptions options_;
    std::filesystem::path folder_;
    RecordingMessageBoxes messages_;
    SilentMusicBox music_;
    RecordingSFXPlayer sounds_;  // no sound device: looked up, never heard
    std::vector<std::string> urls_;
    RandomSource random_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<TGame> form_;
    std::string startupError_;
    bool quit_ = false;
};

// A fresh private copy of a game folder: small files are copied, large
// read-only ones (catalogues, music, fonts, pictures) linked.
std::filesystem::path MakePrivateGameFolder(const std::filesystem::path& source);

}  // namespace sagerun
