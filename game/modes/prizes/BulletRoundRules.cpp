/*
 * Decides what a round's events do when it is played for bullets: a miss costs one, the bullets
 * left choose the sounds and caption of a win, and the end of a caption leads on to the next step.
 * Events about coins, items and the mouse are passed to Prizes. The hooks LevelEnds and RoundLost
 * take the place of the base class's step when they are set.
 */
#include "modes/prizes/BulletRoundRules.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/prizes/CoinsAndItems.hpp"
#include "round/Round.hpp"

namespace sagerun {

void TBulletRoundRules::RoundLive(TRound& round) {
    round.OpenInputs();
    round.RunFuse();
    round.UpdateGuessNowButton();
}

void TBulletRoundRules::WrongPick(TRound& round) {
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    // Only the spending happens here; the warning and the loss are left to BulletSpent and
    // OutOfBullets.
    round.Bullet.Spend();
}

void TBulletRoundRules::CorrectPick(TRound& round) {
    round.UpdateGuessNowButton();
}

void TBulletRoundRules::BulletSpent(TRound& round) {
    // Just the count of 1 is announced: with 2 left nothing happens, and at 0 the round is no
    // longer warned but lost.
    if (round.Bullet.BulletsLeft != 1) return;
    round.ShowRoundComment(TScreenComment::ckLastBullet);
    round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
}

// A phrase completed after the last bullet was spent does not count.
bool TBulletRoundRules::WinCounts(const TRound& round) const {
    return round.Bullet.BulletsLeft > 0;
}

void TBulletRoundRules::WinPose(TRound& round) {
    round.Rowdy->Win(1);
}

void TBulletRoundRules::RoundWon(TRound& round) {
    TSFXPlayer& sounds = *round.Stage.SFXPlayer;
    const int left = round.Bullet.BulletsLeft;
    if (left == 1) sounds.PlaySound(snd::Pheew);
    WinPose(round);
    // One to three bullets left earn the smaller clap, more earn the applause. A win with 1 left
    // plays Pheew and then ClapMiddle; one with 4 left plays Applause alone.
    sounds.PlaySound(left >= 1 && left <= 3 ? snd::ClapMiddle : snd::Applause);
    // Perfect means that no bullet is missing from the full count. PerfectCount grows even when
    // there are no Prizes to pay for it.
    if (left == round.Bullet.MaxCount) {
        // Praise coins fall onto the coin scale.
        if (Prizes) Prizes->PerfectRound();
        ++round.PerfectCount;
        round.Perfect();  // the rose lady walks by
        round.ShowRoundComment(TScreenComment::ckPerfect);
    } else {
        round.ShowRoundComment(TScreenComment::ckYeehaa);
    }
}

// Needs nothing but the round, so rules outside this class can lose a round in the same way.
void LoseRoundOnBullets(TRound& round) {
    round.HoldFuse();
    round.Rowdy->Lose();
    round.Stage.SFXPlayer->PlaySound(snd::RowdyLose);
    round.CancelItemInHand();
    round.ShowRoundComment(TScreenComment::ckYouLose);
    round.Bottles->DropAllBottles();
}

void TBulletRoundRules::OutOfBullets(TRound& round) {
    LoseRoundOnBullets(round);
}

void TBulletRoundRules::AfterRoundComment(TRound& round) {
    // Both are needed: a reached goal without LevelEnds falls through to the base class. The
    // return keeps the base class from also acting after the level has ended.
    if (Goal() && LevelEnds) {
        LevelEnds();
        return;
    }
    TRoundRules::AfterRoundComment(round);
}

void TBulletRoundRules::RoundLostCommentEnds(TRound& round) {
    if (RoundLost)
        RoundLost();
    else
        TRoundRules::RoundLostCommentEnds(round);
}

// No key is pressed while an item takes aim, neither with the mouse nor
// typed: the hero would drop the item to shoot the letter.
void TBulletRoundRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (!round.ItemAiming()) round.Keyboard.PressAt(x, y);
}

void TBulletRoundRules::TypedKey(TRound& round, char c) {
    if (!round.ItemAiming()) TRoundRules::TypedKey(round, c);
}

void TBulletRoundRules::PlaceChanged(TRound&) {
    // Prizes may be null, so this and the forwarding methods below test it first and otherwise do
    // nothing.
    if (Prizes) Prizes->PlaceChanged();
}

void TBulletRoundRules::BottleScored(TRound&, int points, char letter) {
    if (Prizes) Prizes->BottleScored(points, letter);
}

void TBulletRoundRules::StarAcquired(TRound&, SDL_Point at, TItemIconKind kind) {
    if (Prizes) Prizes->StarAcquired(at, kind);
}

void TBulletRoundRules::ItemReturned(TRound&) {
    if (Prizes) Prizes->ItemReturned();
}

void TBulletRoundRules::GuessNowSolved(TRound&) {
    if (Prizes) Prizes->GuessNowSolved();
}

void TBulletRoundRules::MouseMove(TRound&, int x, int y) {
    if (Prizes) Prizes->MouseMove(x, y);
}

void TBulletRoundRules::MouseDown(TRound&, int button, int x, int y) {
    if (Prizes) Prizes->MouseDown(button, x, y);
}

void TBulletRoundRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    // The base class draws first, so the coins and items lie over its part of the same layer.
    TRoundRules::DrawLayer(round, layer, qx, qy);
    if (Prizes) Prizes->DrawLayer(round, layer, qx, qy);
}

}  // namespace sagerun
