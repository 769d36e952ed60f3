#pragma once
// One round on the shelf: the objects that play it, the state latch, and the
// handlers that start it, take the picks, answer the events of the bottles,
// the hero, the bullets, the fuse and the comments, and close it. What a hit,
// a miss, a won and a lost round mean in the game mode in play is asked of
// the mode's rules (RoundRules); the round itself never looks at the
// game mode.
//
// A round moves rsIntro (the bartender sets out the bottles) -> rsLive
// (RoundLive opened the inputs) -> rsEnded (won, out of bullets, time up, a
// bomb). EndRound latches the end once: a spread shot that completes the
// phrase raises "word guessed" up to five times, letters picked during one
// shot land together, an explosion may land after the last letter; all of
// that reaches the handlers and is ignored once the round has ended.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePaths.hpp"
#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "WordListClass.hpp"
#include "audio/PassiveSFXClass.hpp"
#include "gfx/BackgroundClass.hpp"
#include "gfx/BackgroundQuakeClass.hpp"
#include "gfx/GraphicalTextClass.hpp"
#include "gfx/Stage.hpp"
#include "round/AimingCursorShadowClass.hpp"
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
#include "round/GuessNowArrowClass.hpp"
#include "round/GroundedPiecesClass.hpp"
#include "round/KeyboardClass.hpp"
#include "round/LevelPlan.hpp"
#include "round/LaunchingBulletClass.hpp"
#include "round/MultiDroppingBottlesClass.hpp"
#include "round/RoundRules.hpp"
#include "round/RowdyClass.hpp"
#include "round/RoundTopic.hpp"
#include "round/ScreenCommentClass.hpp"
#include "shell/GameSceneClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/SpecialGameButtonClass.hpp"

namespace sagerun {

class MusicPlayer;

// What the round needs of the game around it.
class TRoundHost {
   public:
    virtual ~TRoundHost() = default;
    // The rules of the game mode in play.
    virtual TRoundRules& Rules() = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual MusicPlayer& Music() = 0;
    virtual TGameScene& Scene() = 0;
    // The selected player's name (the random topic list is the player's).
    virtual std::string PlayerName() const = 0;
    // The mouse cursor asked for on the stage is shown now.
    virtual void ShowCursor() = 0;
    // The mouse pointer goes to a point of the surface (an item taken in
    // hand aims from the middle of the shelf).
    virtual void WarpMouse(int x, int y) {}
};

// Where a round stands. A round ends exactly once: the first of a win, the
// last bullet, the fuse or a bomb latches rsEnded, and everything that
// arrives later (a late letter, a spread shot's repeated win, a miss) is
// ignored until the next StartRound.
enum class TRoundState : std::uint8_t { rsNoRound, rsIntro, rsLive, rsEnded };
// What latched the end of the round.
enum class TRoundEnd : std::uint8_t { reNone, reWon, reOutOfBullets, reTimeUp };

class TRound {
   public:
    TRound(TStage& stage, RandomSource& random, const GameFolders& folders, TRoundHost& host);
    TRound(const TRound&) = delete;
    TRound& operator=(const TRound&) = delete;

    TRoundRules& Rules() { return Host.Rules(); }

    // ---- the place: the one path that sets it. The shelf of the stage,
    // the hero, the bartender, the glass and the ambient sounds follow; then
    // the mode and every listener of OnPlaceChanged.
    void SetPlace(TBackgroundKind kind) { Background.SetKind(kind); }
    TBackgroundKind Place() const { return Background.Kind(); }
    void ApplyShelfLayout(TBackgroundKind kind);
    // The duel placement of the hero (versus computer).
    void PlaceDuelists(TBackgroundKind kind);
    std::vector<std::function<void(TBackgroundKind)>> OnPlaceChanged;
    // Any click or key of the player on the round's scene, before it goes
    // anywhere else.
    std::vector<std::function<void()>> OnPlayerPressed;

    // ---- the level: the one way into a game or a level, the one way out
    // A new game or a new level: whatever an earlier game left running or
    // lying about is gone (the round is left first), then the plan's facts
    // and its place are set. The mode then sets up its own objects and calls
    // StartRound (directly, or when its opening words are over).
    void StartLevel(const TLevelPlan& plan);
    // The next level of the same game: bullets, fuse, Guess Now, word
    // lengths, turn and MENU link from the plan; the place and the shelf
    // stay as they are.
    void SetLevel(const TLevelPlan& plan);
    // The round is left for good (a quit, a game over, a new game, another
    // player): no round is in play, nothing can be picked and every key is
    // free again, an item in hand goes back and the pointer shows, the dynamite and the letters on their
    // way are gone, the shelf is empty, the fuse stands still; then the
    // OnRoundLeft listeners stop whatever their mode keeps running for it.
    // Safe to call at any time, any number of times.
    void LeaveRound();
    std::vector<std::function<void()>> OnRoundLeft;

    // ---- the round
    // The topic caption's text runs from its left to the right end of the
    // top board's groove; the mode may move its left (StartRound asks).
    static constexpr int kTopicCaptionLeft = 398, kTopicCaptionRight = 618;
    void PlaceTopicCaption();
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
    // What the modes switch during a round, each through one operation:
    // the player's inputs (the keyboard, and the item icons with it unless
    // told otherwise), the fuse, the MENU link, the turn of a duel, the item
    // picked from its slot.
    void OpenInputs(bool items = true) {
        Keyboard.Enabled = true;
        if (items) EnableItems(true);
    }
    void CloseInputs() {
        Keyboard.Enabled = false;
        EnableItems(false);
    }
    void RunFuse() { DynamiteTimer.Paused = false; }
    void HoldFuse() { DynamiteTimer.Paused = true; }
    void LockMenuLink() { PanelMenuLink.Enabled = false; }
    void UnlockMenuLink() { PanelMenuLink.Enabled = true; }
    void GiveTurn(TActiveTurn side) { ActiveTurn = side; }
    void PickItem(TItemIconKind kind, int slot) {
        PickedItemKind = kind;
        PickedItemSlot = slot;
    }
    void ForgetPickedItem() { PickedItemKind = TItemIconKind::ikNone; }
    void UpdateGuessNowButton();
    void AfterRoundComment();
    void RoundLostCommentEnds();
    void MissedCommentEnds();
    void WinCommentEnds();
    void ShowRoundComment(TScreenComment::TCommentKind kind, bool hold = false);
    void DynamiteTargetConfirmed();
    void DynamiteReleased();
    void DynamiteExploded(SDL_Point pos);
    // The hero puts down an item in hand: it goes back to its slot (right
    // button and Esc with the "Reload" sound; quietly when the round ends).
    void PutItemBack(bool quiet = false);
    // A lost round: the aiming stops and the mouse cursor comes back.
    void CancelItemInHand();
    bool ItemAiming() const;
    TRoundState RoundState() const { return roundState_; }

    // ---- Guess Now: the whole phrase typed at once
    // The typed rows are checked and two bullets spent; true when correct.
    bool SubmitGuess(const std::string& up, const std::string& low);
    void CancelGuess();
    // A correct guess: the hero shoots the standing bottles down in a show.
    void StartExecution();
    void FinalExecution();
    void ExecutionFinished();
    // What ended the round (reNone while it goes on).
    TRoundEnd EndedBy() const { return endedBy_; }
    // The side whose letter completed or lost the last round.
    TActiveTurn LastShooter() const { return lastShooter_; }

    // ---- the round's scene
    void DrawMainGameFrame();
    void DrawFramePieces();
    // The still picture of the round under a pause or a dialog: the frame,
    // the topic, the keyboard and the guess button.
    void DrawFrozenControls();
    void MouseMove(int x, int y);
    void MouseDown(int button, int x, int y);
    void MouseUp(int button, int x, int y);
    void KeyDown(SDL_Keycode key);
    void KeyPress(char c);
    // The links of the round's scene, in routing order.
    std::vector<TGameLink*> Links();
    // The round's looping sounds stop (leaving the round, a pause).
    void StopRoundLoops();

    // ---- the shared stage and the game around
    TStage& Stage;
    RandomSource& Random;
    const GameFolders& Folders;
    TRoundHost& Host;

    // ---- the objects
    TBackground Background;
    std::unique_ptr<TBackgroundQuake> BackgroundQuake;
    std::unique_ptr<TPassiveSFX> PassiveSFX;  // the ambient sounds of the place
    TExplosionFlash ExplosionFlash, MineFlash;
    std::unique_ptr<TWordList> WordList;
    TRoundTopic RoundTopic;
    std::unique_ptr<TBottles> Bottles;
    TKeyboard Keyboard;
    std::unique_ptr<TRowdy> Rowdy;
    TBullet Bullet;
    // A spent bullet flies out of the row.
    TLaunchingBullet LaunchingBullet;
    TGraphicalText TopicCaption;
    std::unique_ptr<TScreenComment> ScreenComment;
    TDynamiteTimer DynamiteTimer;
    TDynamite Dynamite;
    std::unique_ptr<TBottleScore> BottleScore;
    TComboInfo ComboInfo;
    TBigExplosion BigExplosion1, BigExplosion2, BigExplosion3, BigExplosion4;
    std::unique_ptr<TBottlePieces> BottlePieces;
    TGroundedPieces GroundedPieces;
    std::unique_ptr<TMultiDroppingBottles> DroppingBottles;
    TBartender Bartender;
    std::unique_ptr<TArrangingBottles> ArrangingBottles;
    TSpecialGameButton GuessNowButton;
    TGuessNowArrow GuessNowArrow;
    TGameLink PanelMenuLink;
    // Trails the mouse while a gun or a dynamite is aimed (the items start
    // its flight when one is taken up).
    TAimingCursorShadow AimingShadow;
    // Scenery and the objects of the modes drawn in the layers of the frame.
    std::vector<TRoundPainter*> Painters;

    // ---- what onlookers see of the round. Listeners only watch: nothing
    // they do may change a round's result or its timing.
    // Once per won round, after the mode's rules have closed it.
    std::vector<std::function<void()>> OnRoundWon;
    // A round won without a miss; the mode's rules call Perfect().
    std::vector<std::function<void()>> OnPerfect;
    // A blast over the shelf (the dynamite, the burnt-down fuse).
    std::vector<std::function<void()>> OnExplosion;
    // The round's scene is left or paused: the sounds of the place stop.
    std::vector<std::function<void()>> OnSoundsStop;
    void Perfect() { Raise(OnPerfect); }

    // ---- round-level state
    // Whose turn it is in a duel (the turn display's ActiveTurn): atLeft the
    // challenger or player 1, atRight the player or player 2.
    TActiveTurn ActiveTurn = TActiveTurn::atRight;
    bool Paused = false;
    // The item icons take clicks (switched together by EnableItems).
    bool ItemsEnabled = false;
    TItemIconKind PickedItemKind = TItemIconKind::ikNone;
    int PickedItemSlot = 1;
    // Rounds won without a miss (the career's perfect bonus counts them).
    int PerfectCount = 0;
    // Rounds started and rounds closed (won or lost) since start-up.
    int RoundsStarted = 0, RoundsEnded = 0;

   private:
    static void Raise(const std::vector<std::function<void()>>& listeners) {
        for (const auto& listener : listeners) listener();
    }
    bool EndRound(TActiveTurn shooter, TRoundEnd how);
    void MainGameMouseDown(int button, int x, int y);
    void DrawLayer(TRoundLayer layer, int qx, int qy);
    void DrawImage(const char* name, int x, int y);
    // Nothing of an earlier game left on the stage (StartLevel).
    void ClearStage();

    TRoundState roundState_ = TRoundState::rsNoRound;
    TRoundEnd endedBy_ = TRoundEnd::reNone;
    TActiveTurn lastShooter_ = TActiveTurn::atRight;
    // The pick that completes the phrase reports its hit after the win.
    bool winningPickCounts_ = false;
};

}  // namespace sagerun
