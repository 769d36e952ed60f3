// The round's side of Guess Now: the typed phrase is checked, two bullets are
// spent either way, and a correct guess makes the hero shoot the standing
// bottles down in a show before the round is won. The entry and its dialogs
// are the round's screens (RoundArea).

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "round/Round.hpp"

namespace sagerun {

bool TRound::SubmitGuess(const std::string& up, const std::string& low) {
    TRoundRules& rules = Rules();
    rules.GuessNowClosed(*this);
    GuessNowButton.SetEnabled(false);
    if (roundState_ != TRoundState::rsLive) return false;
    const bool correct = up == Bottles->AssignedWordUp() && low == Bottles->AssignedWordBottom();
    Stage.SFXPlayer->PlaySound(correct ? snd::GuessNowCorrect : snd::GuessNowWrong);
    if (correct) {
        StartExecution();
    } else if (rules.GuessNowTutorial(*this)) {
        // The tutorial kept the keyboard and the items back until the
        // button was tried; a wrong guess must not leave them off.
        Keyboard.Enabled = true;
        EnableItems(true);
    }
    // The attempt costs two bullets, right or wrong.
    Bullet.Spend();
    Bullet.Spend();
    return correct;
}

void TRound::CancelGuess() {
    TRoundRules& rules = Rules();
    if (rules.GuessNowTutorial(*this) && roundState_ == TRoundState::rsLive) {
        Keyboard.Enabled = true;
        EnableItems(true);
    }
    rules.GuessNowClosed(*this);
}

// No item can be taken during the show: a gun in hand would cut the hero's
// shooting short and the round would never be won.
void TRound::StartExecution() {
    const int kind = TRowdy::ExecutionKind(Bottles->StandingCount());
    if (kind < 1 || kind > 4) return;
    Keyboard.Enabled = false;
    EnableItems(false);
    ShowRoundComment(TScreenComment::ckQuickShowtime);
    Rowdy->Execute(kind);
}

void TRound::FinalExecution() {
    if (roundState_ != TRoundState::rsLive) return;
    if (!Bottles->AllRevealed()) Bottles->BreakAllBottles();
    ShowRoundComment(TScreenComment::ckBonusReward);
    Rules().GuessNowSolved(*this);
}

void TRound::ExecutionFinished() {
    RoundWon();
}

}  // namespace sagerun
