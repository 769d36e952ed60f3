#include "modes/career/CareerRules.hpp"

#include "audio/MusicPlayer.hpp"
#include "round/PlaceLayout.hpp"
#include "round/RoundClass.hpp"

namespace sagerun {

int TCareerNormalRules::RoundMusic(const TRound& round) const {
    return PlaceLayout(round.Place()).MusicKind;
}

// With the coin scale already full the hero wins the level, not just the
// round, and the fuse goes quiet.
void TCareerNormalRules::WinPose(TRound& round) {
    if (Goal()) {
        round.DynamiteTimer.StopFuseSound();
        round.Rowdy->Win(2);
    } else {
        round.Rowdy->Win(1);
    }
}

// A lost career level is not left through the panel menu.
void TCareerNormalRules::OutOfBullets(TRound& round) {
    round.PanelMenuLink.Enabled = false;
    TBulletRoundRules::OutOfBullets(round);
}

void TCareerDuelRules::ArrangeControls(TRound& round) {
    round.Bullet.Visible = false;
    round.DynamiteTimer.Visible = true;
    round.GuessNowButton.Visible = false;
}

int TCareerDuelRules::RoundMusic(const TRound&) const {
    return mkChallenger;
}

void TCareerDuelRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (!round.ItemAiming()) round.Keyboard.PressAt(x, y);
}

int TCareerLastBulletRules::RoundMusic(const TRound&) const {
    return mkChallenger;
}

void TCareerLastBulletRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (!round.ItemAiming()) round.Keyboard.PressAt(x, y);
}

}  // namespace sagerun
