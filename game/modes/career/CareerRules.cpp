/*
 * Fits the round's hooks to the three kinds of career level, adding career steps before or after
 * the bullet, duel or last-bullet base rules, or in their place. The Guess Now lesson runs through
 * several hooks: OwnPhrase supplies its phrase, RoundLive holds the player to the button, and
 * GuessNowOpened and GuessNowClosed each set a flag in the shared TCareerParams. Those flags end
 * the lesson in later rounds. Level, Career and the stage callbacks may be unset, and each is
 * tested before use.
 */
#include "modes/career/CareerRules.hpp"

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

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
    // Locked before the base handles the loss, so the link is already shut whatever the base
    // starts.
    round.LockMenuLink();
    TBulletRoundRules::OutOfBullets(round);
}

// The lesson's phrase asks to be guessed: the player sees the answer in
// the hint when the guess opens.
bool TCareerNormalRules::OwnPhrase(const TRound&, std::string& up, std::string& low,
                                   std::string& caption) const {
    // On false the three strings are left untouched. The lesson's phrase comes back each round
    // until GuessNowClosed has set HintGuessNowInfoShowed.
    if (!LessonPhrase()) return false;
    up = "SAGERUN";
    low = "NEW HANGMAN GAME";
    caption = "[ TUTORIAL ]";
    return true;
}

void TCareerNormalRules::RoundLive(TRound& round) {
    TBulletRoundRules::RoundLive(round);
    // Worked out afresh each time a round goes live, after the base has run. It stays true for the
    // rest of the round even once the button is pushed, because GuessNowOpened changes only the
    // career's flag and the arrow.
    withheld_ = Tutorial && Career && !Career->HintGuessNowButtonPushed &&
                round.GuessNowButton.Visible;
    if (!withheld_) return;
    round.CloseInputs();
    round.Bottles->DropRandomBottles(20);
    round.GuessNowArrow.Visible = true;
    // Must come after CloseInputs, so that the button ends up enabled whatever that call did to
    // it.
    round.GuessNowButton.SetEnabled(true);
}

void TCareerNormalRules::GuessNowOpened(TRound& round) {
    if (!Tutorial || !Career) return;
    Career->HintGuessNowButtonPushed = true;
    round.GuessNowArrow.Visible = false;
}

// Cancelled or sent: the answer has been shown.
void TCareerNormalRules::GuessNowClosed(TRound&) {
    if (Tutorial && Career) Career->HintGuessNowInfoShowed = true;
}

void TCareerNormalRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TBulletRoundRules::DrawLayer(round, layer, qx, qy);
    // Drawn after the base, so the career's pieces lie over the round's own within the same layer.
    if (Level) Level->DrawLayer(round, layer, qx, qy);
}

int TCareerDuelRules::RoundMusic(const TRound&) const {
    return mkChallenger;
}

void TCareerDuelRules::KeyboardMouseDown(TRound& round, int x, int y) {
    // A press during aiming is dropped, not kept for later.
    if (!round.ItemAiming()) round.Keyboard.PressAt(x, y);
}

void TCareerDuelRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TDuelRoundRules::DrawLayer(round, layer, qx, qy);
    if (Level) Level->DrawLayer(round, layer, qx, qy);
}

int TCareerLastBulletRules::RoundMusic(const TRound&) const {
    return mkChallenger;
}

void TCareerLastBulletRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (!round.ItemAiming()) round.Keyboard.PressAt(x, y);
}

void TCareerLastBulletRules::RoundLive(TRound& round) {
    TLastBulletRules::RoundLive(round);
    if (RoundWentLive) RoundWentLive();
}

// The base version is not called: these steps replace it, and the stage moves on when
// WinCommentEnds reaches StageWon.
void TCareerLastBulletRules::BarrelHit(TRound& round) {
    round.LockMenuLink();
    round.ShowRoundComment(TScreenComment::ckYouWin);
    round.Stage.SFXPlayer->PlaySound(snd::Applause);
    round.Host.Music().PlayTrack(mkScoring);
}

void TCareerLastBulletRules::BombLanded(TRound& round) {
    round.LockMenuLink();
    TLastBulletRules::BombLanded(round);
}

// StageWon takes the place of the base's ending; the base runs only when no callback is plugged
// in. RoundLostCommentEnds does the same with StageLost.
void TCareerLastBulletRules::WinCommentEnds(TRound& round) {
    if (StageWon)
        StageWon();
    else
        TLastBulletRules::WinCommentEnds(round);
}

void TCareerLastBulletRules::RoundLostCommentEnds(TRound& round) {
    if (StageLost)
        StageLost();
    else
        TLastBulletRules::RoundLostCommentEnds(round);
}

void TCareerLastBulletRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TLastBulletRules::DrawLayer(round, layer, qx, qy);
    if (Level) Level->DrawLayer(round, layer, qx, qy);
}

}  // namespace sagerun
