/*
 * Decides who may pick next in a duel. The left side is prompted through Ask, while the right side
 * gets the keyboard and the items. RoundLive goes by ActiveTurn; the pick and win handlers go by
 * LastShooter, and only WrongPick changes ActiveTurn.
 */
#include "modes/common/DuelRoundRules.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "round/RoundClass.hpp"

namespace sagerun {

void TDuelRoundRules::RoundLive(TRound& round) {
    if (round.ActiveTurn == TActiveTurn::atLeft) {
        round.Keyboard.Enabled = false;
        Ask();
    } else {
        round.Keyboard.Enabled = true;
        round.EnableItems(true);
    }
}

// The turn passes from the side that missed.
void TDuelRoundRules::WrongPick(TRound& round) {
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    if (round.LastShooter() == TActiveTurn::atLeft) {
        round.ActiveTurn = TActiveTurn::atRight;
        round.Keyboard.Enabled = true;
        round.EnableItems(true);
        round.ShowRoundComment(TScreenComment::ckTurnRowdy);
    } else {
        // The turn is switched and the inputs closed before Ask, so the callback already finds the
        // left side on turn.
        round.ActiveTurn = TActiveTurn::atLeft;
        round.Keyboard.Enabled = false;
        round.EnableItems(false);
        Ask();
    }
    round.ComboInfo.ComboBreak();
}

// A hit keeps the turn.
void TDuelRoundRules::CorrectPick(TRound& round) {
    if (round.LastShooter() == TActiveTurn::atRight) {
        round.Keyboard.Enabled = true;
        round.EnableItems(true);
    } else {
        // The left side has to be prompted again after each hit, since its next pick starts from
        // this callback.
        Ask();
    }
}

void CloseRoundForTheShooter(TRound& round) {
    if (round.LastShooter() == TActiveTurn::atRight) {
        round.Rowdy->Win(1);
        round.ShowRoundComment(TScreenComment::ckYeehaa);
    } else {
        round.Rowdy->Shock();
        round.ShowRoundComment(TScreenComment::ckYouMissed);
    }
}

void TDuelRoundRules::RoundWon(TRound& round) {
    // A set callback replaces the default closing entirely, poses and caption included.
    if (DuelRoundWon)
        DuelRoundWon(round.LastShooter());
    else
        CloseRoundForTheShooter(round);
}

// The next round, whoever won this one: the challenger comes back to his
// place first.
void TDuelRoundRules::AfterRoundComment(TRound& round) {
    if (ResetChallenger) ResetChallenger();
    TRoundRules::AfterRoundComment(round);
}

}  // namespace sagerun
