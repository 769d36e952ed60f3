/*
 * Animates the hero as a state machine that moves one step with each Draw. Operations such as
 * ShootLetter, Win or Shock only set the state and its counters; Draw then plays the digit
 * sequence of that state and, at fixed steps, plays sounds and calls the handlers that report a
 * landed shot or a released stick. Letter shots have their own aim and recoil counters, so that
 * quick picks merge into one movement, and a win or loss during a shot waits in next_ until the
 * recoil ends.
 */
#include "AssetNames.hpp"
#include "round/RowdyClass.hpp"

#include <algorithm>
#include <cstring>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// Frame sequences, counted from 1.
const std::string kBreathing = "11111111111111111222333444555444333222";
const std::string kIdle = "1112223344334433443344334433443344334433443344222111";
// Frame 6 fills steps 7 and 8: the letter lands at step 7 and the shot sounds at step 8.
const std::string kAim = "11234566";
const std::string kRecoil = "5432111";
const std::string kGunShot = "56655555544332211";
const std::string kShotgunShot = "22334422211111111111111";
const std::string kFuse = "1234";
const std::string kThrowing = "123444332211";
// The two shots are heard at steps 5 and 10, each the first step of a pair of 5s.
const std::string kShootingBarrel = "44445544455444444433333";
const std::string kLosing = "111222333444333";
const std::string kLosingEnd = "44332211";
const std::string kWinning = "1122334455";
const std::string kWinningEnd = "44332211";
const std::string kBurntOut = "1111111111111111111111111111122222111222";
const std::string kIdleLoop = "1112223344";
const std::string kShocked = "1115555555555555555555555555555555";

// These two must stay equal to the sizes of kAim and kRecoil: DrawShooting clamps its steps to
// them and switches phase when they are reached.
constexpr int kAimLength = 8;
constexpr int kRecoilLength = 7;
constexpr int kLandingAimStep = 7;
constexpr int kWinSoundStep = 3;
constexpr int kGunShotFirstHit = 2;
constexpr int kShotgunShotFirstHit = 7;
constexpr int kReleaseStep = 4;
constexpr int kIdleLoopEnd = 10, kIdleLoopRestart = 7;
constexpr int kBarrelWinningStep = 4;

// The execution scripts of the whole-phrase guess: frame digits, image
// selector ("1" executing, "0" idle) and event marks ("1" one execution shot,
// "9" the final one). Every marked frame also plays the shot sound.
const char* const kScriptFrames[4] = {
    "1122334433443344334411122111331112211133111441111334433443344332211",
    "11223344334433443344111221113311122111331112211133111441111441111441111334433443344332211",
    "11223344334433443344111221113311122111331112211133111221113311144111144111144111144111144111"
    "334433443344332211",
    "11223344334433443344111221113311122111331112211133111221113311122111331114411114411114411114"
    "4111144111144111144111334433443344332211",
};
// DrawExecuting counts its steps by the frame string and uses the same index here and in the
// marks, so the three strings of one script have to agree in length.
const char* const kScriptImages[4] = {
    "0000000000000000000011111111111111111111111111111000000000000000000",
    "00000000000000000000111111111111111111111111111111111111111111111111111000000000000000000",
    "00000000000000000000111111111111111111111111111111111111111111111111111111111111111111111111"
    "000000000000000000",
    "00000000000000000000111111111111111111111111111111111111111111111111111111111111111111111111"
    "1111111111111111111110000000000000000000",
};
// Script 1 has four 1 marks and then the 9, so OnOneExecution is called four times before
// OnFinalExecution.
const char* const kScriptMarks[4] = {
    "0000000000000000000000010000100001000010000900000000000000000000000",
    "00000000000000000000000100001000010000100001000010000100000100000900000000000000000000000",
    "00000000000000000000000100001000010000100001000010000100001000010000010000010000010000090000"
    "000000000000000000",
    "00000000000000000000000100001000010000100001000010000100001000010000100001000001000001000001"
    "0000010000010000090000000000000000000000",
};

// Advances a one-shot sequence (held at its last step) or a looping one.
int Advance(int& step, const std::string& seq, bool looping) {
    ++step;
    // After step 4 of kFuse a looping sequence goes to 1, while a one-shot sequence of that length
    // would stay at 4.
    if (step > int(seq.size())) step = looping ? 1 : int(seq.size());
    return step;
}

// Steps count from 1, so a sequence has to be advanced before its frame is asked for; step 0 would
// read in front of the string.
int Pattern(const std::string& seq, int step) { return FrameFromOne(seq[step - 1]); }

}  // namespace

TRowdy::TRowdy(RandomSource& random) : random_(random) {}

const char* TRowdy::ExecutionFrames(int kind) {
    return kind >= 1 && kind <= 4 ? kScriptFrames[kind - 1] : "";
}
const char* TRowdy::ExecutionImages(int kind) {
    return kind >= 1 && kind <= 4 ? kScriptImages[kind - 1] : "";
}
const char* TRowdy::ExecutionMarks(int kind) {
    return kind >= 1 && kind <= 4 ? kScriptMarks[kind - 1] : "";
}

// Chooses the script by range, for example 12 standing gives script 2. Below 6 and above 32 the
// result is 0, which Execute ignores.
int TRowdy::ExecutionKind(int standing) {
    if (standing >= 6 && standing <= 9) return 1;
    if (standing >= 10 && standing <= 15) return 2;
    if (standing >= 16 && standing <= 20) return 3;
    if (standing >= 21 && standing <= 32) return 4;
    return 0;
}

int TRowdy::Step() const {
    // A letter shot runs on aimStep_ and recoilStep_, so steps_[rsShooting] says nothing about its
    // progress.
    if (state_ == rsShooting) return phase_ == spRecoil ? recoilStep_ : aimStep_;
    return steps_[state_];
}

// ---- operations -------------------------------------------------------

void TRowdy::Enter(TRowdyState s) {
    // Step 0 means that nothing of the sequence has been shown yet, since Draw advances before it
    // draws. Where a sequence should carry on from its old step, state_ is assigned directly
    // instead.
    state_ = s;
    steps_[s] = 0;
    idleTimer_ = 0;
}

// Queues the letter and steers the current movement instead of starting a new shot for each pick.
// Letters picked before the landing step therefore land together, and the hero turns to the side
// of the latest one.
void TRowdy::ShootLetter(int direction, char letter) {
    pending_ += letter;
    idleTimer_ = 0;
    switch (phase_) {
        case spIdle:
            aimStep_ = 0;
            phase_ = spAim;
            break;
        case spAim:
            // The landing frame was just played: play it again for this letter.
            if (aimStep_ == kLandingAimStep) aimStep_ = kLandingAimStep - 1;
            break;
        case spRecoil:
            phase_ = spAim;
            // At recoil step 3 this gives aim step 5, so the next draw shows step 6 and the letter
            // lands on the draw after it. After a finished recoil, step 7, it gives 1, and the
            // aiming starts almost from the beginning.
            aimStep_ = kAimLength - recoilStep_;  // the mirrored aiming frame
            break;
    }
    direction_ = direction;
    state_ = rsShooting;
}

void TRowdy::ReadyGun() { Enter(rsGunReady); }
void TRowdy::ReadyShotgun() { Enter(rsShotgunReady); }

void TRowdy::ReadyDynamite() {
    Enter(rsDynamiteReady);
    // The flag outlives this state: it keeps the stick visible during the throw until the release
    // step, and keeps a breathing hero from going idle.
    dynamiteInHand_ = true;
}

void TRowdy::FireGun(SDL_Point target) {
    gunTarget_ = target;
    Enter(rsGunShot);
}

void TRowdy::FireShotgun(SDL_Point target) {
    shotgunTarget_ = target;
    Enter(rsShotgunShot);
}

// Expects ReadyDynamite before it. Without the stick in hand the throw still plays and still calls
// OnReleaseDynamite, but no stick is drawn.
void TRowdy::ThrowDynamite() { Enter(rsThrowing); }
void TRowdy::ShootBarrel() { Enter(rsShootingBarrel); }

void TRowdy::Relax() {
    // Putting an item back: the breathing carries on where it was, and a
    // dynamite stick held ready goes back with the item.
    state_ = rsBreathing;
    idleTimer_ = 0;
    dynamiteInHand_ = false;
}

// A shot under way is not cut off, because its letter may still have to land; the pose waits in
// next_ until the recoil is over.
void TRowdy::Lose() {
    if (state_ == rsShooting)
        next_ = rsLosing;
    else
        Enter(rsLosing);
}

// Kind 0 is silent, 1 picks one of two sounds at random and 2 has a fixed one; other values leave
// the previous choice in place. As in Lose, a running shot is finished first.
void TRowdy::Win(int soundKind) {
    if (soundKind == 0)
        winSound_.clear();
    else if (soundKind == 1)
        winSound_ = random_.RandInt(2) == 0 ? snd::RowdyWin1 : snd::RowdyWin2;
    else if (soundKind == 2)
        winSound_ = snd::RowdyWin3;
    if (state_ == rsShooting)
        next_ = rsWinning;
    else
        Enter(rsWinning);
}

// Winning and losing hold their last frame until this call plays them out. It also clears next_,
// so a pose still waiting behind a shot is dropped.
void TRowdy::EndPose() {
    if (state_ == rsLosing)
        Enter(rsLosingEnd);
    else if (state_ == rsWinning)
        Enter(rsWinningEnd);
    else
        Enter(rsBreathing);
    next_ = rsBreathing;
    aimStep_ = 0;
    dynamiteInHand_ = false;
}

void TRowdy::Shock() { Enter(rsShocked); }
void TRowdy::BurnOut() { Enter(rsBurntOut); }
void TRowdy::IdleLoop() { Enter(rsIdleLoop); }

void TRowdy::Execute(int kind) {
    // A kind outside 1 to 4 changes nothing, and OnExecutingFinished will then not be called for
    // it.
    if (kind < 1 || kind > 4) return;
    scriptKind_ = kind;
    Enter(rsExecuting);
}

void TRowdy::Reset() {
    // Visible and the event handlers are left alone, so a caller that wants the hero shown or
    // hidden has to set that itself.
    state_ = next_ = rsBreathing;
    phase_ = spIdle;
    aimStep_ = recoilStep_ = 0;
    direction_ = 1;
    pending_.clear();
    gunTarget_ = shotgunTarget_ = {0, 0};
    dynamiteInHand_ = false;
    fuseStep_ = 0;
    std::fill(std::begin(steps_), std::end(steps_), 0);
    idleTimer_ = 0;
    winSound_.clear();
    scriptKind_ = 0;
}

// ---- drawing ----------------------------------------------------------

void TRowdy::Sound(const std::string& name) {
    if (SFXPlayer) SFXPlayer->PlaySound(name);
}

void TRowdy::Put(const std::string& image, int ax, int ay, int pattern) {
    // The picture and pattern are recorded even when there is no surface or image list to draw
    // with.
    lastImage_ = image;
    lastPattern_ = pattern;
    if (DXDraw && DXImageList && pattern >= 0)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), Left + ax, Top + ay, pattern);
}

void TRowdy::DrawDynamite(int x, int y) {
    // Callers advance fuseStep_ first, because it is 0 after Reset and step 0 has no frame.
    const int pattern = Pattern(kFuse, fuseStep_);
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(DynamiteImg), x, y, pattern);
}

void TRowdy::DrawShooting() {
    int pattern = 0;
    if (phase_ == spAim) {
        aimStep_ = std::min(aimStep_ + 1, kAimLength);
        pattern = Pattern(kAim, aimStep_);
        if (aimStep_ == kAimLength) {
            Sound(ShotSound);
            recoilStep_ = 0;
            phase_ = spRecoil;
        }
    } else if (phase_ == spRecoil) {
        recoilStep_ = std::min(recoilStep_ + 1, kRecoilLength);
        pattern = Pattern(kRecoil, recoilStep_);
        if (recoilStep_ == kRecoilLength) {
            // next_ is cleared before the state changes, so a waiting win or loss is entered once
            // and the following shot ends in breathing again.
            const TRowdyState after = next_;
            next_ = rsBreathing;
            Enter(after);  // the breathing starts from step 1
        }
    }
    if (direction_ == 0)
        Put(ShootingLeftImg, ShootingLeftImgAdjustX, ShootingLeftImgAdjustY, pattern);
    else if (direction_ == 2)
        Put(ShootingRightImg, ShootingRightImgAdjustX, ShootingRightImgAdjustY, pattern);
    else
        Put(ShootingMiddleImg, ShootingImgAdjustX, ShootingImgAdjustY, pattern);
    // Landing: every letter picked during this shot, the most recent first.
    while (aimStep_ >= kLandingAimStep && !pending_.empty()) {
        // The letter leaves the queue before the handler runs, so a handler that picks again or
        // resets the hero does not disturb this loop.
        const char letter = pending_.back();
        pending_.pop_back();
        if (OnShootingFire) OnShootingFire(*this, letter);
    }
}

void TRowdy::DrawExecuting() {
    const std::string frames = ExecutionFrames(scriptKind_);
    const char* images = ExecutionImages(scriptKind_);
    const char* marks = ExecutionMarks(scriptKind_);
    const int length = int(frames.size());
    // Without a valid script there is no frame to index, so the hero returns to breathing and no
    // handler is called.
    if (length == 0) {
        Enter(rsBreathing);
        return;
    }
    int& step = steps_[rsExecuting];
    step = std::min(step + 1, length);
    const int pattern = Pattern(frames, step);
    if (images[step - 1] == '1')
        Put(ExecutingImg, ExecutingImgAdjustX, ExecutingImgAdjustY, pattern);
    else
        Put(IdleImg, IdleImgAdjustX, IdleImgAdjustY, pattern);
    const char mark = marks[step - 1];
    if (mark == '1' || mark == '9') Sound(ShotSound);
    if (mark == '1' && OnOneExecution) OnOneExecution(*this);
    if (mark == '9' && OnFinalExecution) OnFinalExecution(*this);
    // The handlers above may have set another pose, which must not be overwritten. Breathing is
    // entered before OnExecutingFinished for the same reason: a pose chosen by that handler stays.
    if (step == length && state_ == rsExecuting) {
        Enter(rsBreathing);
        if (OnExecutingFinished) OnExecutingFinished(*this);
    }
}

void TRowdy::Draw() {
    // An invisible hero stands still in every respect: steps and idle time do not advance, and no
    // shot lands or reports its end.
    if (!Visible) return;
    lastImage_.clear();
    lastPattern_ = -1;
    // The reference stays with the counter of the state found here, even if Enter or a handler
    // changes state_ further down.
    int& step = steps_[state_];
    switch (state_) {
        case rsBreathing:
            Advance(step, kBreathing, true);
            Put(BreathingImg, 0, 0, Pattern(kBreathing, step));
            if (!dynamiteInHand_) {
                // Idle time is counted in drawn frames, each worth DXTimerInterval, and starts
                // again with every Enter.
                idleTimer_ += DXTimerInterval;
                if (idleTimer_ >= ToIdleTime) Enter(rsIdle);
            }
            break;
        case rsIdle:
            Advance(step, kIdle, false);
            Put(IdleImg, IdleImgAdjustX, IdleImgAdjustY, Pattern(kIdle, step));
            if (step == int(kIdle.size())) Enter(rsBreathing);
            break;
        case rsShooting:
            DrawShooting();
            break;
        case rsGunReady:
            // Pattern 4 is frame 5 counted from 1, the frame with which kGunShot begins, so the
            // shot follows without a jump.
            Put(ShootingMiddleImg, ShootingImgAdjustX, ShootingImgAdjustY, 4);
            break;
        case rsGunShot:
            Advance(step, kGunShot, false);
            Put(ShootingMiddleImg, ShootingImgAdjustX, ShootingImgAdjustY,
                Pattern(kGunShot, step));
            // Called on each draw from step 2 to the last, not once per shot, so the handler has
            // to cope with repeated calls for the same target.
            if (step >= kGunShotFirstHit && OnShootingBottle) OnShootingBottle(*this, gunTarget_);
            // The handler may have changed the state, hence the second test. The plain assignment
            // lets the breathing continue at its old step.
            if (step == int(kGunShot.size()) && state_ == rsGunShot) state_ = rsBreathing;
            break;
        case rsShotgunReady:
            Put(ShootingShotGunImg, ShootingShotGunImgAdjustX, ShootingShotGunImgAdjustY, 1);
            break;
        case rsShotgunShot:
            Advance(step, kShotgunShot, false);
            Put(ShootingShotGunImg, ShootingShotGunImgAdjustX, ShootingShotGunImgAdjustY,
                Pattern(kShotgunShot, step));
            if (step >= kShotgunShotFirstHit && OnShootingBottle)
                OnShootingBottle(*this, shotgunTarget_);
            if (step == int(kShotgunShot.size()) && state_ == rsShotgunShot)
                state_ = rsBreathing;
            break;
        case rsDynamiteReady:
            if (dynamiteInHand_) {
                Advance(fuseStep_, kFuse, true);
                // The stick is drawn before the hero, so his picture covers it where they overlap.
                DrawDynamite(Left + 82, Top + 81);
            }
            Put(ThrowingImg, ThrowingImgAdjustX, ThrowingImgAdjustY, 0);
            break;
        case rsThrowing: {
            Advance(step, kThrowing, false);
            const int d = DigitValue(kThrowing[step - 1]);
            if (dynamiteInHand_) Advance(fuseStep_, kFuse, true);
            // The flag is cleared before the handler runs, so from step 4 on the stick is no
            // longer drawn here.
            if (step == kReleaseStep) {
                dynamiteInHand_ = false;
                if (OnReleaseDynamite) OnReleaseDynamite(*this);
            }
            // The stick rises with the arm: digit 1 puts it at Left + 83, Top + 79 and digit 3 at
            // Left + 73, Top + 41.
            if (dynamiteInHand_) DrawDynamite(Left + 88 - 5 * d, Top + 98 - 19 * d);
            Put(ThrowingImg, ThrowingImgAdjustX, ThrowingImgAdjustY, d - 1);
            if (step == int(kThrowing.size()) && state_ == rsThrowing) state_ = rsBreathing;
            break;
        }
        case rsShootingBarrel:
            Advance(step, kShootingBarrel, false);
            Put(ShootingBarrelImg, ShootingBarrelImgAdjustX, ShootingBarrelImgAdjustY,
                Pattern(kShootingBarrel, step));
            if (step == 5 || step == 10) Sound(ShotSound);
            if (step == 10 && OnShootingBarrel) OnShootingBarrel(*this);
            if (step == int(kShootingBarrel.size()) && state_ == rsShootingBarrel) {
                Enter(rsWinning);
                // Starting at 4 makes the next draw step 5, past kWinSoundStep, so this win plays
                // no winning sound. It must follow Enter, which sets the step to 0.
                steps_[rsWinning] = kBarrelWinningStep;
            }
            break;
        case rsLosing:
            // Nothing here leaves the state: the last frame is held until EndPose or another
            // operation.
            Advance(step, kLosing, false);
            Put(LosingImg, LosingImgAdjustX, LosingImgAdjustY, Pattern(kLosing, step));
            break;
        case rsLosingEnd:
            Advance(step, kLosingEnd, false);
            Put(LosingImg, LosingImgAdjustX, LosingImgAdjustY, Pattern(kLosingEnd, step));
            if (step == int(kLosingEnd.size())) state_ = rsBreathing;
            break;
        case rsWinning: {
            const int before = step;
            Advance(step, kWinning, false);
            Put(WinningImg, WinningImgAdjustX, WinningImgAdjustY, Pattern(kWinning, step));
            if (step == kWinSoundStep && before != step && !winSound_.empty()) Sound(winSound_);
            break;
        }
        case rsWinningEnd:
            Advance(step, kWinningEnd, false);
            Put(WinningImg, WinningImgAdjustX, WinningImgAdjustY, Pattern(kWinningEnd, step));
            if (step == int(kWinningEnd.size())) state_ = rsBreathing;
            break;
        case rsBurntOut:
            Advance(step, kBurntOut, true);
            Put(BurntOutImg, BurntOutImgAdjustX, BurntOutImgAdjustY, Pattern(kBurntOut, step));
            break;
        case rsIdleLoop:
            // Steps 1 to 10 play once, then 7 to 10 repeat, which shows frames 3, 3, 4, 4 over and
            // over.
            if (++step > kIdleLoopEnd) step = kIdleLoopRestart;
            Put(IdleImg, IdleImgAdjustX, IdleImgAdjustY, Pattern(kIdleLoop, step));
            break;
        case rsShocked: {
            Advance(step, kShocked, false);
            Put(BreathingImg, 0, 0, Pattern(kShocked, step));
            // -1 means no sign. Steps 4 and 5 show pattern 0, steps 6 to 25 pattern 1, steps 26 to
            // 28 pattern 0 again, and the remaining steps none.
            int sign = -1;
            if ((step >= 4 && step <= 5) || (step >= 26 && step <= 28))
                sign = 0;
            else if (step >= 6 && step <= 25)
                sign = 1;
            if (sign >= 0 && DXDraw && DXImageList)
                DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ShockedSignImg), Left + 55,
                          Top - 10, sign);
            if (step == int(kShocked.size())) state_ = rsBreathing;
            break;
        }
        case rsExecuting:
            DrawExecuting();
            break;
    }
}

}  // namespace sagerun
