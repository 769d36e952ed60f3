/*
 * Carries out the turn and round-end rules common to two-sided play, leaving captions, grumbles
 * and the winner's scene to derived classes. A pass first tells the derived class, then moves the
 * turn through the marker, or directly on the round if there is none. A won round stops the clock,
 * hands the turn to the winner and ends in DuelRoundWon or SideWins. The closing comments then
 * report the stored match winner through MatchOver.
 */
#include "modes/duel/TwoSidedRules.hpp"

#include <algorithm>

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

namespace sagerun {

TActiveTurn OtherSide(TActiveTurn side) {
    return side == TActiveTurn::atLeft ? TActiveTurn::atRight : TActiveTurn::atLeft;
}

void DrawStandShadow(TRound& round, int x, int y) {
    if (round.Stage.DXDraw && round.Stage.DXImageList)
        DrawFrame(round.Stage.DXDraw->Surface(),
                  round.Stage.DXImageList->FindImage(img::StandShadow), x, y,
                  PlaceLayout(round.Place()).StandShadowPattern);
}

void TTwoSidedRules::LevelControls(TLevelPlan& plan) const {
    plan.BulletsShown = false;
    plan.FuseTime = 0;
    plan.GuessNowShown = false;
}

int TTwoSidedRules::TopicCaptionLeft(const TRound& round) const {
    constexpr int kLabelWidth = 50, kGap = 5;
    const int left = TRoundRules::TopicCaptionLeft(round);
    if (!Bar || !Bar->Visible) return left;
    // Never left of the normal position: a bar ending at 200 pushes the caption to at least 255.
    return std::max(left, Bar->RightEdge() + kGap + kLabelWidth);
}

void TTwoSidedRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TRoundRules::DrawLayer(round, layer, qx, qy);
    if (layer == TRoundLayer::rlDisplays && TurnInfo) TurnInfo->Draw();
    if (layer == TRoundLayer::rlItems && Bar) Bar->Draw();
}

void TTwoSidedRules::PassTurn(TRound& round, TActiveTurn side) {
    // Called while round.ActiveTurn still names the old side, and also when the side does not
    // change.
    TurnGoesTo(round, side);
    if (TurnInfo) {
        // SwitchTurn toggles instead of taking a side, so it must be skipped when the turn is
        // already there.
        if (round.ActiveTurn != side) TurnInfo->SwitchTurn();
        TurnInfo->StartMeter();
    } else if (round.ActiveTurn != side) {
        round.GiveTurn(side);
        // No marker means no OnTurnChange, so the caption and combo break are triggered here.
        TurnChanged(round);
    }
}

void TTwoSidedRules::KeepTurn() {
    if (TurnInfo) TurnInfo->ResetMeter();
}

void TTwoSidedRules::StartMeter() {
    if (TurnInfo) TurnInfo->StartMeter();
}

void TTwoSidedRules::TurnChanged(TRound& round) {
    round.ShowRoundComment(TurnComment(round, round.ActiveTurn));
    // A combo does not carry over from one side to the other.
    round.ComboInfo.ComboBreak();
}

void TTwoSidedRules::TurnTimedOut(TRound& round) {
    // A timeout outside live play must not move the turn.
    if (round.RoundState() != TRoundState::rsLive) return;
    PassTurn(round, OtherSide(round.ActiveTurn));
}

void TTwoSidedRules::WaitingTooLong(TRound& round) {
    // Only a draw of 0 goes on to a grumble.
    if (round.Random.RandInt(2) != 0) return;
    const std::string sound = Grumble(round);
    if (!sound.empty() && round.Stage.SFXPlayer) round.Stage.SFXPlayer->PlaySound(sound);
}

// The round goes to the side that fired the last letter. The turns stop,
// and that side begins the next round.
void TTwoSidedRules::RoundWon(TRound& round) {
    // Taken from the last shot, since the turn may already have moved on when the letter lands.
    const TActiveTurn winner = round.LastShooter();
    if (TurnInfo) {
        TurnInfo->StopMeter();
        TurnInfo->ResetMeter();
    }
    // Set before the closing hooks, so they already see the winner on turn.
    round.GiveTurn(winner);
    if (DuelRoundWon)
        DuelRoundWon(winner);
    else
        SideWins(round, winner);
}

void TTwoSidedRules::WinCommentEnds(TRound&) {
    if (MatchOver) MatchOver(matchWinner_);
}

void TTwoSidedRules::RoundLostCommentEnds(TRound& round) {
    if (MatchOver)
        MatchOver(matchWinner_);
    else
        TRoundRules::RoundLostCommentEnds(round);
}

}  // namespace sagerun
