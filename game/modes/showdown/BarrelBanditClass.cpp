/*
 * Animates one character from digit strings, one string per pose and one digit per Draw. Ignite,
 * Stamp, React and the like set state_ and zero that pose's counter in steps_; Draw then moves the
 * counter, draws the pattern and picks the next pose when a one-shot string ends. The fuse and
 * bomb flags outlive the pose that set them, so a bomb released in the throw flies on into the
 * laugh. Handlers run inside Draw and may change the pose while it is under way.
 */
#include "modes/showdown/BarrelBanditClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// The frames of each pose, counted from 1.
const std::string kFrames[TBarrelBandit::kStates] = {
    "111222333444333222111111111",                                         // breathing
    "111222333444455566655566655566655566665555666655666555444333222111",  // igniting
    "111122223333333333",                                                  // stamping
    "111222222222222222222222222222222222222111",                          // shocked
    "11122233322233322233322233322233322221111",                           // angry
    "1111222333444555666",                                                 // throwing
    "1112223334433",                                                       // laughing
    "11111111111111111111111111111112211111111111122111111111",            // burnt
    "111222333222",                                                        // scared
};
// The laugh goes on with its last four frames.
constexpr int kLaughRestart = 10;

const std::string kSparks = "142532415";

// One point per frame, in screen coordinates that do not follow Left and Top. With the default
// BombAdjustX/Y the first point puts the image at (55, 56).
const SDL_Point kBombPath[TBarrelBandit::kBombPoints] = {
    {113, 104}, {142, 80}, {174, 63}, {214, 55},  {255, 58},
    {287, 75},  {312, 101}, {332, 129}, {340, 152}, {344, 176}};

}  // namespace

// Steps outside 1..10 are clamped, so step 0, a bomb not yet moved, gives the first point.
SDL_Point TBarrelBandit::BombPoint(int step) {
    if (step < 1) step = 1;
    if (step > kBombPoints) step = kBombPoints;
    return kBombPath[step - 1];
}

// The counter starts at 0 because Draw raises it before reading the string. Entering the current
// pose again restarts it; code that sets state_ directly resumes the pose where it stopped.
void TBarrelBandit::Enter(TBanditState state) {
    state_ = state;
    steps_[state] = 0;
}

// Zeroing every counter also rewinds breathing and laughing, which otherwise resume. The sparks'
// step and the anger count are left as they are.
void TBarrelBandit::Reset() {
    for (int& step : steps_) step = 0;
    state_ = bsBreathing;
    smileTimer_ = 0;
    fuseLit_ = false;
    throwAfterAnger_ = false;
    // A bomb of a game that was left never lands in the next one.
    bombFlying_ = false;
    bombStep_ = 0;
}

void TBarrelBandit::Ignite() { Enter(bsIgniting); }
void TBarrelBandit::Stamp() { Enter(bsStamping); }
void TBarrelBandit::Shock() { Enter(bsShocked); }
void TBarrelBandit::BurnOut() { Enter(bsBurnt); }

// The flag must be cleared here, or an earlier ThrowBomb would turn this anger into a throw too.
void TBarrelBandit::GetAngry() {
    throwAfterAnger_ = false;
    Enter(bsAngry);
}

// Only marks the anger; Draw reads the flag on the last angry frame and starts the throw there.
void TBarrelBandit::ThrowBomb() {
    throwAfterAnger_ = true;
    Enter(bsAngry);
}

void TBarrelBandit::Scare() {
    Enter(bsScared);
    if (SFXPlayer) SFXPlayer->PlaySound(ScaredSound);
}

// With the first threshold of 3, two reactions shock him and the third angers him. The count then
// starts again towards a newly drawn threshold.
void TBarrelBandit::React() {
    ++reactions_;
    if (reactions_ >= angerThreshold_) {
        reactions_ = 0;
        angerThreshold_ = 3 + random_.RandInt(3);
        GetAngry();
        if (SFXPlayer) SFXPlayer->PlaySound(AngrySound);
    } else {
        Shock();
        if (random_.RandInt(2) == 0 && SFXPlayer) SFXPlayer->PlaySound(ShockedSound);
    }
}

// Without a surface or image list nothing is drawn, yet the callers' counters and events go on.
void TBarrelBandit::Put(const std::string& image, int x, int y, int pattern) {
    if (DXDraw && DXImageList && pattern >= 0)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, pattern);
}

// The step runs 1..9 and wraps. Bomb and fuse both call this, so the string moves twice in a frame
// that has both.
int TBarrelBandit::NextSparksPattern() {
    if (++sparksStep_ > int(kSparks.size())) sparksStep_ = 1;
    return FrameFromOne(kSparks[sparksStep_ - 1]);
}

// The inspection values are cleared before the visibility test, so a hidden frame reports that
// nothing was drawn.
void TBarrelBandit::Draw() {
    lastPattern_ = -1;
    lastFuseSparks_ = {-1, -1};
    if (!Visible) return;

    // 1. The pose.
    const TBanditState drawn = state_;
    const std::string& frames = kFrames[drawn];
    const int length = int(frames.size());
    int& step = steps_[drawn];
    bool ends = false;
    switch (drawn) {
        case bsBreathing:
        case bsBurnt:
        case bsScared:
            if (++step > length) step = 1;
            break;
        // Step 13 is followed by step 10, so "4433" repeats until another pose is entered.
        case bsLaughing:
            if (++step > length) step = kLaughRestart;
            break;
        default:
            // One-shot poses stop at their last frame; that frame is still drawn before the pose
            // changes below.
            if (step < length) ++step;
            ends = step == length;
            break;
    }
    // The timer counts breathing frames only and keeps its value through other poses. It restarts
    // whether or not the sound is played.
    if (drawn == bsBreathing) {
        smileTimer_ += DXTimerInterval;
        if (smileTimer_ >= SmileTime) {
            smileTimer_ = 0;
            if (random_.RandInt(2) == 0 && SFXPlayer) SFXPlayer->PlaySound(SmileSound);
        }
    }
    // Once lit, the fuse stays lit through later poses until Reset.
    if (drawn == bsIgniting && step == kFuseLitStep) fuseLit_ = true;
    // The bomb block below already moves it to point 1 in this frame. Release on step 11 of 19
    // puts it at point 9 when the throw ends, so it arrives on the first laughing frame.
    if (drawn == bsThrowing && step == kReleaseStep) {
        bombStep_ = 0;
        bombFlying_ = true;
    }
    const int pattern = FrameFromOne(frames[step - 1]);
    lastPattern_ = pattern;
    switch (drawn) {
        case bsBreathing: Put(BreathingImg, Left, Top, pattern); break;
        case bsIgniting:
            Put(IgnitingImg, Left + IgnitingImgAdjX, Top + IgnitingImgAdjY, pattern);
            break;
        case bsStamping:
            Put(StampingImg, Left + StampingImgAdjX, Top + StampingImgAdjY, pattern);
            break;
        case bsShocked: Put(ShockedImg, Left + ShockedImgAdjX, Top + ShockedImgAdjY, pattern); break;
        case bsAngry: Put(AngryImg, Left + AngryImgAdjX, Top + AngryImgAdjY, pattern); break;
        case bsThrowing:
            Put(ThrowingImg, Left + ThrowingImgAdjX, Top + ThrowingImgAdjY, pattern);
            break;
        case bsLaughing:
            Put(LaughingImg, Left + LaughingImgAdjX, Top + LaughingImgAdjY, pattern);
            break;
        case bsBurnt: Put(BurntImg, Left + BurntImgAdjX, Top + BurntImgAdjY, pattern); break;
        case bsScared: Put(ScaredImg, Left + ScaredImgAdjX, Top + ScaredImgAdjY, pattern); break;
    }
    // The counter passes this step once per stamp, so the event is raised once.
    if (drawn == bsStamping && step == kStampStep && OnStamping) OnStamping(*this);
    // A pose entered by a handler is kept. From here state_ may differ from drawn, and the fuse
    // below goes by drawn, the pose on the screen.
    if (ends && state_ == drawn) {
        switch (drawn) {
            case bsAngry:
                if (throwAfterAnger_) {
                    Enter(bsThrowing);
                    bombStep_ = 0;
                    // A bomb still flying from an earlier throw is dropped before this throw
                    // releases its own.
                    bombFlying_ = false;
                    if (OnAboutToThrow) OnAboutToThrow(*this);
                } else {
                    state_ = bsBreathing;
                }
                break;
            case bsThrowing:
                // The laugh goes on where it stopped.
                state_ = bsLaughing;
                if (SFXPlayer) SFXPlayer->PlaySound(LaughSound);
                break;
            default: state_ = bsBreathing; break;
        }
    }

    // 2. The bomb, whatever the pose.
    if (bombFlying_) {
        if (bombStep_ < kBombPoints) ++bombStep_;
        const SDL_Point p = BombPoint(bombStep_);
        Put(BombImg, p.x + BombAdjustX, p.y + BombAdjustY, 0);
        const int sparks = NextSparksPattern();
        Put(SparksImg, p.x + BombAdjustX + 100, p.y + BombAdjustY + 48, sparks);
        if (bombStep_ == kBombPoints) {
            // Cleared before the event, so the handler finds the flight over and the arrival is
            // not raised again.
            bombFlying_ = false;
            if (OnBombArrives) OnBombArrives(*this);
        }
    }

    // 3. The barrel's fuse, where the pose drawn holds its end.
    if (!fuseLit_ || drawn == bsLaughing || drawn == bsBurnt) return;
    // An x of -1 means no fuse end is visible. The other offsets count from Left and Top, without
    // the pose's own adjustment.
    SDL_Point at{-1, -1};
    switch (drawn) {
        case bsBreathing: at = {105, 51}; break;
        case bsIgniting: at = {104, 63}; break;
        case bsStamping: at = {105, 53}; break;
        case bsShocked: at = {104, 48}; break;
        case bsAngry: at = pattern <= 1 ? SDL_Point{105, 61} : SDL_Point{98, 61}; break;
        case bsThrowing:
            if (pattern <= 1) at = {105, 58};
            break;
        case bsScared: at = {98, 76}; break;
        case bsLaughing:
        case bsBurnt: break;
    }
    // Taken before the test, so the sparks' string keeps running in throwing frames that show no
    // fuse.
    const int sparks = NextSparksPattern();
    if (at.x < 0) return;
    lastFuseSparks_ = {Left + at.x, Top + at.y};
    Put(SparksImg, lastFuseSparks_.x, lastFuseSparks_.y, sparks);
}

}  // namespace sagerun
