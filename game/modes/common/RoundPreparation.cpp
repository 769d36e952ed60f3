/*
 * Puts a used round back to a neutral state by resetting its parts one after another, so a mode
 * can start its first level on it.
 */
#include "modes/common/RoundPreparation.hpp"

#include "round/RoundClass.hpp"

namespace sagerun {

void PrepareRoundForMode(TRound& round) {
    round.Paused = false;
    round.ScreenComment->ClearComment();
    round.ComboInfo.ClearCombo();
    round.BottleScore->ClearScores();
    round.BottlePieces->ClearPieces();
    round.GroundedPieces.ClearGroundedPieces();
    round.DroppingBottles->ResetDropping();
    round.ArrangingBottles->ResetArranging();
    round.Bartender.StopWalk();
    // The explosions are four separate members, so their addresses are gathered here to reset them
    // in one loop.
    for (TBigExplosion* e : {&round.BigExplosion1, &round.BigExplosion2, &round.BigExplosion3,
                             &round.BigExplosion4})
        e->Reset();
    round.BackgroundQuake->Stop();
    round.CancelItemInHand();
    round.Dynamite.Reset();
    round.Dynamite.StopWick();
    round.Rowdy->Reset();
    round.Rowdy->Visible = true;
    round.DynamiteTimer.ResetFuse();
    // The round itself is unpaused above, but the fuse has its own flag and stays still until that
    // is cleared.
    round.DynamiteTimer.Paused = true;
    round.GuessNowButton.SetEnabled(false);
    round.GuessNowArrow.Visible = false;
    round.PanelMenuLink.Enabled = true;
    // Nothing of the last game's end carries over: its spent bullets, the
    // dark mine of a Last Bullet showtime.
    round.LaunchingBullet.ClearBullets();
    round.Background.SetMineDark(false);
}

}  // namespace sagerun
