#pragma once
// The hero behind the bar: a frame-driven state machine drawn every frame of
// the main game. Requests of the round turn into animations; on fixed frames
// of them the hero raises events (a letter shot lands, a gun or shotgun shot
// lands, the dynamite leaves his hand, the barrel is hit, an execution shot is
// fired) and the round applies their effects. Nothing of the game changes
// inside the hero.
//
// Every Draw is one frame. Entering a state starts its sequence at step 1
// (the breathing pose keeps its step where noted); every state change also
// restarts the idle timer.

#include "AssetNames.hpp"
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TRowdy : public TStageObject {
public:
    enum TRowdyState : std::uint8_t {
        rsBreathing,
        rsIdle,
        rsShooting,
        rsGunReady,
        rsGunShot,
        rsShotgunReady,
        rsShotgunShot,
        rsDynamiteReady,
        rsThrowing,
        rsShootingBarrel,
        rsLosing,
        rsLosingEnd,
        rsWinning,
        rsWinningEnd,
        rsBurntOut,
        rsIdleLoop,
        rsShocked,
        rsExecuting,
    };
    enum TShootingPhase : std::uint8_t { spIdle, spAim, spRecoil };

    explicit TRowdy(RandomSource& random);

    int Left = 0, Top = 0;
    bool Visible = true;  // nothing is drawn or advanced while false

    // Images and their offsets from (Left, Top).
    std::string BreathingImg = img::RowdyBreathing;
    std::string ShootingMiddleImg = img::RowdyShootingMiddle;
    int ShootingImgAdjustX = 1, ShootingImgAdjustY = -3;
    std::string ShootingLeftImg = img::RowdyShootingLeft;
    int ShootingLeftImgAdjustX = -11, ShootingLeftImgAdjustY = 0;
    std::string ShootingRightImg = img::RowdyShootingRight;
    int ShootingRightImgAdjustX = 2, ShootingRightImgAdjustY = -1;
    std::string IdleImg = img::RowdyIdle;
    int IdleImgAdjustX = -36, IdleImgAdjustY = 0;
    std::string LosingImg = img::RowdyLosing;
    int LosingImgAdjustX = -2, LosingImgAdjustY = 12;
    std::string WinningImg = img::RowdyWinning;
    int WinningImgAdjustX = 0, WinningImgAdjustY = 0;
    std::string ThrowingImg = img::RowdyThrowing;
    int ThrowingImgAdjustX = -2, ThrowingImgAdjustY = 0;
    std::string DynamiteImg = img::Dynamite;
    std::string BurntOutImg = img::RowdyBurntOut;
    int BurntOutImgAdjustX = 8, BurntOutImgAdjustY = 11;
    std::string ShootingShotGunImg = img::RowdyShootingShotGun;
    int ShootingShotGunImgAdjustX = 11, ShootingShotGunImgAdjustY = 3;
    std::string ShootingBarrelImg = img::RowdyShootingBarrel;
    int ShootingBarrelImgAdjustX = -29, ShootingBarrelImgAdjustY = -2;
    std::string ExecutingImg = img::RowdyExecuting;
    int ExecutingImgAdjustX = -15, ExecutingImgAdjustY = 0;
    std::string ShockedSignImg = img::ShockedSign;  // at (Left + 55, Top - 10)

    std::string ShotSound = snd::BigShot;
    int ToIdleTime = 10000;  // ms of breathing before the idle animation

    // Events; each is optional. The first argument is the sender.
    std::function<void(TRowdy&, char /*AGuessLetter*/)> OnShootingFire;
    std::function<void(TRowdy&, SDL_Point /*ABottlePos*/)> OnShootingBottle;
    std::function<void(TRowdy&)> OnReleaseDynamite;
    std::function<void(TRowdy&)> OnShootingBarrel;
    std::function<void(TRowdy&)> OnOneExecution;
    std::function<void(TRowdy&)> OnFinalExecution;
    std::function<void(TRowdy&)> OnExecutingFinished;

    // One frame: advance and draw the current state.
    void Draw();

    // Starts or continues a letter shot (direction 0 left, 1 middle, 2 right).
    // Letters picked during one shot land together, the most recent first.
    void ShootLetter(int direction, char letter);
    // Forgets the letters of the running shot that have not landed yet; the
    // round calls it when it has ended, so no late letter reaches the bottles.
    void DropPendingLetters() { pending_.clear(); }

    void ReadyGun();
    void ReadyShotgun();
    void ReadyDynamite();
    void FireGun(SDL_Point target);
    void FireShotgun(SDL_Point target);
    void ThrowDynamite();
    void ShootBarrel();
    void Relax();
    // During a letter shot Lose and Win are queued until the shot has ended.
    void Lose();
    // 0: no win sound; 1: "RowdyWin1" or "RowdyWin2"; 2: "RowdyWin3"; other
    // kinds keep the previous sound.
    void Win(int soundKind);
    void EndPose();
    void Shock();
    void BurnOut();
    void IdleLoop();
    // Script kinds 1..4; any other kind does nothing.
    void Execute(int kind);
    // Back to the state at creation (mode preparations).
    void Reset();

    static int ExecutionKind(int standingBottles);
    bool NotExecuting() const { return state_ != rsExecuting; }
    bool ItemReady() const {
        return state_ == rsGunReady || state_ == rsShotgunReady || state_ == rsDynamiteReady;
    }

    // Inspection.
    TRowdyState State() const { return state_; }
    TRowdyState NextState() const { return next_; }
    TShootingPhase Phase() const { return phase_; }
    int AimStep() const { return aimStep_; }
    int RecoilStep() const { return recoilStep_; }
    int Direction() const { return direction_; }
    const std::string& PendingLetters() const { return pending_; }
    bool DynamiteInHand() const { return dynamiteInHand_; }
    int Step() const;  // step of the current state's sequence
    int IdleTimer() const { return idleTimer_; }
    const std::string& WinSound() const { return winSound_; }
    SDL_Point GunTarget() const { return gunTarget_; }
    SDL_Point ShotgunTarget() const { return shotgunTarget_; }
    // Image and pattern drawn for the hero in the last frame (empty: nothing).
    const std::string& LastImage() const { return lastImage_; }
    int LastPattern() const { return lastPattern_; }
    static const char* ExecutionFrames(int kind);
    static const char* ExecutionImages(int kind);
    static const char* ExecutionMarks(int kind);

private:
    void Enter(TRowdyState s);  // resets the state's step, the idle timer and dynamite
    void Put(const std::string& image, int ax, int ay, int pattern);
    void Sound(const std::string& name);
    void DrawShooting();
    void DrawExecuting();
    void DrawDynamite(int x, int y);

    RandomSource& random_;
    TRowdyState state_ = rsBreathing;
    TRowdyState next_ = rsBreathing;
    TShootingPhase phase_ = spIdle;
    int aimStep_ = 0, recoilStep_ = 0;
    int direction_ = 1;
    std::string pending_;
    SDL_Point gunTarget_{0, 0}, shotgunTarget_{0, 0};
    bool dynamiteInHand_ = false;
    int fuseStep_ = 0;
    int steps_[rsExecuting + 1] = {};
    int idleTimer_ = 0;
    std::string winSound_;
    int scriptKind_ = 0;
    std::string lastImage_;
    int lastPattern_ = -1;
};

}  // namespace sagerun
