/*
 * Answers the events of a round under the Last Bullet and hands the bandit's and the level flow's
 * parts to optional callbacks. A callback that is set replaces the default beside it, so it takes
 * over that duty as well, such as opening the keyboard in RoundLive.
 */
#include "modes/showdown/LastBulletRules.hpp"

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/duel/DuelRoundRules.hpp"
#include "round/Round.hpp"

namespace sagerun {

void TLastBulletRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TRoundRules::DrawLayer(round, layer, qx, qy);
    // The painter comes after the base rules, so its pieces lie over theirs within the same layer.
    if (Painter) Painter->DrawLayer(round, layer, qx, qy);
}

// The barrel bandit's stamping opens the keyboard.
void TLastBulletRules::RoundLive(TRound& round) {
    if (BarrelBanditComesOn)
        BarrelBanditComesOn();
    else
        round.OpenInputs(false);
}

void TLastBulletRules::WrongPick(TRound& round) {
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    round.Bullet.Spend();
}

void TLastBulletRules::RoundWon(TRound& round) {
    if (RoundCompleted)
        RoundCompleted(round.LastShooter());
    else
        CloseRoundForTheShooter(round);
}

void TLastBulletRules::OutOfBullets(TRound& round) {
    round.HoldFuse();
    round.Host.Music().PauseMusic();
    round.Stage.SFXPlayer->PlaySound(snd::DoaDead);
    // The fuse and the music are already halted here, with or without a bandit. When he throws,
    // losing the round is left to the callback.
    if (BarrelBanditThrows) {
        BarrelBanditThrows();
        return;
    }
    round.Rowdy->Lose();
    round.ShowRoundComment(TScreenComment::ckYouLose);
    round.Bottles->DropAllBottles();
}

void TLastBulletRules::BombLanded(TRound& round) {
    round.ShowRoundComment(TScreenComment::ckYouLose);
}

void TLastBulletRules::BarrelHit(TRound& round) {
    round.ShowRoundComment(TScreenComment::ckYouWin);
}

}  // namespace sagerun
