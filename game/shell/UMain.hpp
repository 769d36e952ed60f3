#pragma once
// The main form: owns the back surface, the catalogues, the timers and every
// game object; its handlers are the glue between the parts of the game.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CatalogueFile.hpp"
#include "GamePaths.hpp"
#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/PassiveSFXClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/BackgroundClass.hpp"
#include "gfx/BackgroundQuakeClass.hpp"
#include "gfx/DelayerClass.hpp"
#include "gfx/GraphicalTextClass.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/Picture.hpp"
#include "records/GameOptionsClass.hpp"
#include "round/ArrangingBottlesClass.hpp"
#include "round/BartenderClass.hpp"
#include "round/BigExplosionClass.hpp"
#include "round/BottlePiecesClass.hpp"
#include "round/BottleScoreClass.hpp"
#include "round/BottlesClass.hpp"
#include "round/BulletClass.hpp"
#include "round/ComboInfoClass.hpp"
#include "round/DynamiteClass.hpp"
#include "round/DynamiteTimerClass.hpp"
#include "round/ExplosionFlashClass.hpp"
#include "round/GroundedPiecesClass.hpp"
#include "round/KeyboardClass.hpp"
#include "round/MultiDroppingBottlesClass.hpp"
#include "round/RowdyClass.hpp"
#include "round/ScreenCommentClass.hpp"
#include "WordListClass.hpp"
#include "shell/GameSceneClass.hpp"
#include "shell/GameTitleClass.hpp"
#include "shell/MenuRowdyEyesClass.hpp"
#include "shell/MessageBoxes.hpp"
#include "shell/TimerClass.hpp"
#include "shell/AdsLinkClass.hpp"
#include "widgets/GameCheckBoxClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/MouseCursor.hpp"
#include "widgets/SpecialGameButtonClass.hpp"
#include "widgets/StillGameLinkClass.hpp"

namespace sagerun {

class AudioDevice;
class Display;
class TSFXPlayer;

// What the program around the form provides. The form never reaches for
// globals: the real game and the test harness each fill this in.
struct FormHost {
    MessageBoxes* Messages = nullptr;
    MusicPlayer* Music = nullptr;
    RandomSource* Random = nullptr;
    Display* Screen = nullptr;             // may be null: nothing is presented
    std::function<void()> RequestClose;    // ends the message loop
    AudioDevice* Audio = nullptr;          // may be null or closed: a silent game
    // The sound player to use instead of one of the form's own (tests record
    // the sounds through it); loaded from "Data-S" by the form either way.
    TSFXPlayer* Sounds = nullptr;
    // Opens an http(s) address with the desktop's default opener; when empty
    // the form uses SDL_OpenURL.
    std::function<void(const std::string& url)> OpenURL;
};

// Where a round stands. A round ends exactly once: the first of a win, the
// last bullet, the fuse or a bomb latches rsEnded, and everything that
// arrives later (a late letter, a spread shot's repeated win, a miss) is
// ignored until the next StartRound.
enum class TRoundState : std::uint8_t { rsNoRound, rsIntro, rsLive, rsEnded };

// The topic a round takes its phrases from, as the topic browser or a mode
// setup chose it.
struct TRoundTopic {
    TTopicTypes Type = TTopicTypes::tpDefault;
    std::string Name;                 // shown upper-cased as the caption
    std::filesystem::path FileName;   // the topic file (not for tpRandomList)
};

// What the mode flows add to a round. Each is optional: while a mode flow
// does not fill it in, the round does what is written beside it.
struct TRoundModeHooks {
    // The coin scale is full (career and single player); false without it.
    std::function<bool()> GoalReached;
    // The goal was reached when a round's comment ended: the stage results
    // (career) or the level clear (single player). Without it: next round.
    std::function<void()> LevelEnds;
    // The end of a YouLose or TimeUp comment: the mode's loss handling.
    // Without it: the game over screen.
    std::function<void()> RoundLost;
    // A duel or Last Bullet round was completed; the side that fired the
    // last letter gets the round. Without it: the round is closed as won
    // by the player (hero wins, Yeehaa) or lost (YouMissed).
    std::function<void(TActiveTurn /*winner*/)> DuelRoundWon;
    // The challenger is asked for its next letter (versus computer and the
    // career's challenger levels).
    std::function<void()> AskChallenger;
    // The barrel bandit comes on (Last Bullet rules); without it the
    // keyboard opens at once.
    std::function<void()> BarrelBanditComesOn;
    // The last bullet of a Last Bullet round was spent: the bandit throws.
    std::function<void()> BarrelBanditThrows;
};

class TFormMain {
public:
    TFormMain(std::filesystem::path gameFolder, FormHost host);
    ~TFormMain();
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // Start-up. Throws when the game cannot run at all (a catalogue is
    // missing or damaged); the program shows the text and exits.
    void FormCreate();

    // One frame of the frame timer.
    void DXTimer1Timer();
    // Wall time for the window-system timers (the splash timer).
    void AdvanceTimers(int elapsedMs);

    // Input, in surface coordinates and the game's own key codes.
    void DXDraw1MouseMove(int x, int y);
    void DXDraw1MouseDown(int button, int x, int y);
    void DXDraw1MouseUp(int button, int x, int y);
    void FormKeyDown(SDL_Keycode key, Uint16 modifiers);
    void FormKeyPress(char c);
    void FormMaximised();
    void AppDeactivated();
    void AppActivated();
    bool FormCloseQuery();
    void FormClose();

    // Runs an event handler the way the window framework did: an error ends
    // the handler, its text is shown, and the game carries on.
    void Guarded(const std::function<void()>& handler);

    // Makes sound, music, volumes and the display mode follow Options.
    void ApplyOptions();

    // Display modes.
    void ToggleFullScreen();
    void SetFullScreen(bool on);
    bool IsFullScreen() const;

    // Scene change handler and frame handlers.
    void SceneChanged(TGameScene& sender, TGameSceneValues oldScene, TGameSceneValues newScene);
    void DrawScene(TGameSceneValues scene);

    // Drawing helpers of the frame handlers.
    void DrawBackground();
    void DrawSplash();
    void DrawPanel(int x, int y);
    void DrawSecondPanel(int x, int y);
    void DrawImage(const std::string& name, int x, int y);
    void ReleaseCanvas() { DXDraw1->ReleaseCanvas(); }
    void LoadBackground(const std::string& name);
    void LoadSplash(const std::string& name);
    void LoadPanel(const std::string& name);
    void LoadSecondPanel(const std::string& name);

    void PlayRoundMusic(TBackgroundKind kind, TSubMode subMode);

    // Menus and system screens.
    void PauseGame();
    void ResumeGame();
    void DrawPausedFrame();
    void OpenPanelMenu();
    void PanelBack();
    void StartQuillbox();
    // Shows a story page: the page's picture, the "ClickHereLink" hidden for
    // a moment so that a double click cannot skip two pages.
    void ShowStoryPage(int page);
    // Closes the game the way the window's close command does.
    void CloseGame();
    void StopRoundLoops();

    // The round (RoundController.cpp).
    void StartRound();
    void RoundLive();
    void PickLetter(char letter);
    void LetterShotLands(char letter, TActiveTurn shooter);
    void WrongPick();
    void CorrectPick(bool allRevealed);
    void RoundWon();
    void BottleBroken(int position, int row);
    void BulletSpent();
    void OutOfBullets();
    void TimeUp();
    void EnableItems(bool on);
    void UpdateGuessNowButton();
    void AfterRoundComment();
    void RoundLostCommentEnds();
    void DynamiteTargetConfirmed();
    void DynamiteReleased();
    void DynamiteExploded(SDL_Point pos);
    // The round's place: shelf and hero for the background, and the duel
    // placement of the versus games (MainGameFrame.cpp).
    void ApplyShelfLayout(TBackgroundKind kind);
    void PlaceDuelists(TBackgroundKind kind);
    static int StandShadowPattern(TBackgroundKind kind);
    bool IsDuel() const;
    bool HasBullets() const;  // career smNormal and single player
    TRoundState RoundState() const { return roundState_; }
    // The side whose letter completed or lost the last round.
    TActiveTurn LastShooter() const { return lastShooter_; }

    // The objects of a scene that receive the mouse, in routing order.
    std::vector<TGameLink*> MouseLinks(TGameSceneValues scene);

    // ---- members -------------------------------------------------------
    const GameFolders Folders;
    FormHost Host;

    std::unique_ptr<BackSurface> DXDraw1;
    ImageList DXImageList1;
    std::vector<SoundItemData> DXWaveList1;
    int DXTimerInterval = 33;
    TTimer Timer1;

    // State fields.
    std::uint8_t GameMode = gmCareer;
    std::uint8_t HallOfFameTable = 0;
    std::uint8_t HallOfFameCaller = 0;
    bool Paused = false;
    bool PausedBeforePanel = false;
    bool OptionsFromPanel = false;
    bool FirstRunNaming = false;
    TGameSceneValues ReturnScene = gsSplash;
    bool ShowCategoryHint = true;
    bool SingleLevelBlackout = false;
    std::string ActivePlayerName;
    TItemIconKind PickedItemKind = TItemIconKind::ikNone;
    int PickedItemSlot = 1;

    TGameOptions Options;
    // Filled by the career when it exists; the story scene shows this page.
    int StoryPage = 1;
    TSubMode CurrentSubMode = TSubMode::smNormal;
    // Chosen on the versus character screen.
    bool VersusComputerChosen = true;
    // The selected player's name; empty until the player list is built.
    std::optional<std::string> SelectedPlayerName;

    // Game objects.
    std::unique_ptr<Picture> BackgroundPicture, PanelPicture, SecondPanelPicture;
    TGameScene GameScene;
    std::unique_ptr<TGameTitle> GameTitle;
    TMenuRowdyEyes MenuRowdyEyes;
    TDelayer FullScreenDelayer;
    TDelayer StoryLinkDelayer;
    TBackground Background;
    std::unique_ptr<TBackgroundQuake> BackgroundQuake;
    TSFXPlayer* SFXPlayer = nullptr;  // the one sound player
    TMouseCursor MouseCursor;
    TAdsLink AdsLink;
    std::unique_ptr<TPassiveSFX> PassiveSFX;  // the ambient sounds of a round's place

    // Links, by the screens that show them.
    TGameLink ClickHereLink, GameOverToMenuLink, GameOverRestartLink;
    TGameLink MapStartLink, MapBackLink, MapChangeTopicLink, MapTopicOKLink, MapTopicCancelLink;
    TGameLink StartVersusLink, StartSingleLink, SingleBackLink, SaveThenMenuLink;
    TGameLink StartLastBulletLink, LastBulletBackLink, LastBulletHintOKLink, Menu2BackLink;
    TGameLink CharacterSelBackLink;
    TStillGameLink VsCompStillLink, VsHumanStillLink;
    TGameLink RowdysCareerLink, PlayNowLink, LastBulletLink, SinglePlayerModeLink, VersusLink;
    TGameLink LocationDownLink, LocationUpLink, MakeTopicLink;
    TGameLink OptionsLink, HallOfFameLink, QuitLink, QuitProgOKLink, QuitProgCancelLink;
    TGameLink NoContinueOKLink, NoContinueCancelLink, NewCareerOKLink, NewCareerCancelLink;
    TGameLink PanelMenuLink, HOFClickHereLink, HOFNextModeLink;
    TGameLink GameMenuPauseLink, GameMenuUnpauseLink, GameMenuOptionsLink, GameMenuQuitLink,
        GameMenuBackLink;
    TGameLink VSPlayAgainLink, VSEndGameLink, LastBulletRestartLink;
    TGameLink RandomTopicEditLink, SelectRandomTopicLink, LastBulletToMenuLink;
    TGameLink OptionsDoneLink, CreditsLink, CreditsDoneLink;
    TGameLink MusicUpLink, MusicDownLink, SoundUpLink, SoundDownLink;
    TGameLink QuitOKLink, QuitCancelLink, MapToMenuOKLink, MapToMenuCancelLink;
    TGameLink ContinueCareerLink, StartNewCareerLink, GuessNowOKLink, GuessNowCancelLink;
    TGameLink GuessNowSorryOKLink, DelUserOKLink, DelUserCancelLink, ChangePlayerLink;
    TGameLink OKNameLink, CancelNameLink, NewUserLink, DeleteUserLink, SelectUserLink;
    TGameLink ContinueYesLink, ContinueNoLink, NoTopicOKLink;
    // Every link above, in creation order.
    std::vector<TGameLink*> AllLinks;

    TSpecialGameButton GuessNowButton;
    TGameCheckBox SoundCheckBox, MusicCheckBox, FullScreenCheckBox;

    // The round's objects.
    std::unique_ptr<TWordList> WordList;
    TRoundTopic RoundTopic;
    TRoundModeHooks ModeHooks;
    TActiveTurn ActiveTurn = TActiveTurn::atRight;
    std::unique_ptr<TBottles> Bottles;
    TKeyboard Keyboard;
    std::unique_ptr<TRowdy> Rowdy;
    TBullet Bullet;
    TGraphicalText TopicCaption;
    std::unique_ptr<TScreenComment> ScreenComment;
    TDynamiteTimer DynamiteTimer;
    TDynamite Dynamite;
    std::unique_ptr<TBottleScore> BottleScore;
    TComboInfo ComboInfo;
    TBigExplosion BigExplosion1, BigExplosion2, BigExplosion3, BigExplosion4;
    TExplosionFlash ExplosionFlash, MineFlash;
    std::unique_ptr<TBottlePieces> BottlePieces;
    TGroundedPieces GroundedPieces;
    std::unique_ptr<TMultiDroppingBottles> DroppingBottles;
    TBartender Bartender;
    std::unique_ptr<TArrangingBottles> ArrangingBottles;
    // The item icons take clicks (switched together by EnableItems).
    bool ItemsEnabled = false;
    // Rounds won without a miss (the career's perfect bonus counts them).
    int PerfectCount = 0;
    // Rounds started and rounds closed (won or lost) since start-up.
    int RoundsStarted = 0, RoundsEnded = 0;

    // What the last frame error said, so a fault that repeats every frame is
    // shown once rather than thirty times a second.
    std::string LastFrameError;
    int FramesDrawn = 0;

private:
    void InitGameState();
    void CreateGameObjects();
    void StartSplash();
    void Timer1Timer(TTimer& sender);
    void DrawMenuFrame();
    void DrawUserSelectFrame();
    void DrawMapFrame();
    void DrawMainGameFrame();
    void CreateLinks();
    void CreateRoundObjects();
    bool EndRound(TActiveTurn shooter);
    void ShowRoundComment(TScreenComment::TCommentKind kind, bool hold = false);
    void DrawFramePieces();
    void MainGameMouseDown(int button, int x, int y);
    void MainGameKeyPress(char c);
    void PutItemBack();
    bool ItemAiming() const;
    void WireMenuLinks();
    void DrawLinks(std::initializer_list<TGameLink*> links);
    void ClickHereLinkClick();
    void OpenOptions(bool fromPanel);
    void OptionsDone();
    void ShowCursor();
    void OpenShortcut(const std::filesystem::path& file);
    std::filesystem::path DataFile(const std::string& name) const;
    void Present();

    std::unique_ptr<TSFXPlayer> ownSFXPlayer_;
    TRoundState roundState_ = TRoundState::rsNoRound;
    TActiveTurn lastShooter_ = TActiveTurn::atRight;
    bool roundLostCommentSeen_ = false;
};

}  // namespace sagerun
