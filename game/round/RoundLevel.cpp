// The one way into a level and the one way out of a round. Every mode starts
// its games and levels here with a TLevelPlan, and every way of leaving a
// round (the panel menu's Quit, a game over, another game, another player)
// ends here, so nothing of one game walks into the next.

#include "round/Round.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

void TRound::LeaveRound() {
    // An item in the hero's hand goes back to its slot; one on its way to
    // the hand goes back when it arrives (no round is in play then).
    PutItemBack(true);
    CancelItemInHand();
    Dynamite.Reset();
    Dynamite.StopWick();
    AimingShadow.Reset();
    Rowdy->DropPendingLetters();
    Keyboard.Enabled = false;
    Keyboard.ResetKeys();
    EnableItems(false);
    GuessNowButton.SetEnabled(false);
    GuessNowArrow.Visible = false;
    // The shelf stays empty until the bartender sets out the next phrase.
    Bottles->Visible = false;
    ArrangingBottles->Visible = false;
    Bartender.StopWalk();
    DynamiteTimer.Paused = true;
    DynamiteTimer.StopFuseSound();
    roundState_ = TRoundState::rsNoRound;
    endedBy_ = TRoundEnd::reNone;
    winningPickCounts_ = false;
    Raise(OnRoundLeft);
}

void TRound::ClearStage() {
    Paused = false;
    ScreenComment->ClearComment();
    ComboInfo.ClearCombo();
    BottleScore->ClearScores();
    BottlePieces->ClearPieces();
    GroundedPieces.ClearGroundedPieces();
    DroppingBottles->ResetDropping();
    ArrangingBottles->ResetArranging();
    for (TBigExplosion* e : {&BigExplosion1, &BigExplosion2, &BigExplosion3, &BigExplosion4})
        e->Reset();
    BackgroundQuake->Stop();
    LaunchingBullet.ClearBullets();
    Background.SetMineDark(false);
    Rowdy->Reset();
    PassiveSFX->Enabled = true;
    PerfectCount = 0;
}

void TRound::SetLevel(const TLevelPlan& asked) {
    // The controls the mode never shows stay hidden whatever was asked.
    TLevelPlan plan = asked;
    Rules().LevelControls(plan);
    RoundTopic = plan.Topic;
    WordList->SetWordLengthType(plan.WordLength);
    Bullet.Visible = plan.BulletsShown;
    Bullet.StandardMaxCount = Bullet.MaxCount = plan.Bullets;
    DynamiteTimer.Visible = plan.FuseTime > 0;
    if (plan.FuseTime > 0) DynamiteTimer.Time = plan.FuseTime;
    DynamiteTimer.ResetFuse();
    DynamiteTimer.Paused = true;
    GuessNowButton.Visible = plan.GuessNowShown;
    GuessNowButton.SetEnabled(false);
    PanelMenuLink.Enabled = plan.PanelMenuLink;
    ActiveTurn = plan.FirstTurn;
}

void TRound::StartLevel(const TLevelPlan& plan) {
    LeaveRound();
    ClearStage();
    SetLevel(plan);
    Rowdy->Visible = plan.HeroShown;
    // Last: the place tells the mode and the onlookers, who find the level
    // already set.
    SetPlace(plan.Place);
}

}  // namespace sagerun
