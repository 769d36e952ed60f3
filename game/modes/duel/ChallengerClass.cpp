#include "modes/duel/ChallengerClass.hpp"

#include <cmath>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {
constexpr int kBalloonAlpha = 180;
}  // namespace

TChallenger::TChallenger(RandomSource& random) : random_(random) {
    SetBanditType(TBanditTypes::bdOldman);
}

void TChallenger::SetBanditType(TBanditTypes type) {
    banditType_ = type;
    LoadFigure(BanditFigure(type));
}

void TChallenger::StartThinking(const std::string& standing, const std::string& free,
                                double shownRatio) {
    if (standing.empty()) return;
    thinking_ = true;
    const int s = int(SkillLevel);
    const int a = int(std::lround(shownRatio * 100));
    // The first roll: the more shows, the better the eye.
    bool right = false;
    if (a <= 30)
        right = Roll(2 + s);
    else if (a <= 60)
        right = Roll(3 + s);
    else if (a <= 80)
        right = Roll(4 + s);
    // Most of the phrase shows: a second chance to be sure.
    const bool sure = shownRatio >= 0.8 && Roll(6 + s);
    if (sure) right = true;
    // A wrong letter is a free key that is not in the phrase; when every
    // such key is used the challenger cannot miss.
    std::string wrong;
    for (char c : free)
        if (standing.find(c) == std::string::npos) wrong += c;
    if (right || wrong.empty())
        letter_ = standing[std::size_t(random_.RandInt(int(standing.size())))];
    else
        letter_ = wrong[std::size_t(random_.RandInt(int(wrong.size())))];
    right_ = standing.find(letter_) != std::string::npos;
    // How long it thinks; only the long think shows the balloon.
    balloonShown_ = false;
    switch (random_.RandInt(3)) {
        case 0: thinkTime_ = ThinkInterval1; break;
        case 1: thinkTime_ = ThinkInterval2; break;
        default:
            thinkTime_ = ThinkInterval3;
            balloonShown_ = true;
            balloonPick_ = random_.RandInt(4);
            break;
    }
    // A sure letter is shot at once.
    elapsed_ = sure ? thinkTime_ : 0;
}

void TChallenger::EndCelebration() {
    TDuelist::EndCelebration();
    balloonShown_ = false;
}

void TChallenger::ResetPose() {
    Enter(poBreathing);
    thinking_ = false;
    balloonShown_ = false;
}

void TChallenger::BeforePose() {
    if (!thinking_) return;
    elapsed_ += DXTimerInterval;
    if (elapsed_ < thinkTime_) return;
    elapsed_ = 0;
    balloonShown_ = false;
    thinking_ = false;
    StartShot();
}

void TChallenger::ShotFired() {
    thinking_ = false;
    if (OnGuess) OnGuess(*this, letter_);
}

void TChallenger::DrawOverBreathing(int x, int y) {
    if (!balloonShown_ || balloonPick_ == 0 || !DXDraw || !DXImageList) return;
    BlendFrame(DXDraw->Surface(), DXImageList->FindImage(ThinkBalloonImg),
               {x - 28, y - 10, WaitBalloonWidth, WaitBalloonHeight}, balloonPick_ - 1,
               kBalloonAlpha);
}

}  // namespace sagerun
