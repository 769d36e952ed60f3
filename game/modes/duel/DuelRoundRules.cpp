#include "modes/duel/DuelRoundRules.hpp"

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/duel/ChallengerClass.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

namespace sagerun {

void TDuelRoundRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TTwoSidedRules::DrawLayer(round, layer, qx, qy);
    if (layer != TRoundLayer::rlBesideHero || !Challenger || !Challenger->Visible) return;
    const TShadowOffset shadow = BanditShadow(Challenger->BanditType());
    DrawStandShadow(round, Challenger->Left + shadow.X, Challenger->Top + shadow.Y);
    Challenger->Draw();
}

void TDuelRoundRules::PlaceDuelists(TRound& round) {
    const TPlaceLayout& place = PlaceLayout(round.Place());
    round.PlaceDuelists(round.Place());
    if (!place.DuelMoves) return;
    if (Challenger) {
        Challenger->Left = place.ChallengerLeft;
        Challenger->Top = place.ChallengerTop;
    }
    if (TurnInfo) {
        TurnInfo->SetLeft1(place.ChallengerLeft + 30);
        TurnInfo->SetLeft2(place.DuelHeroLeft + 30);
    }
}

void TDuelRoundRules::Ask(TRound& round) {
    if (round.Bottles->StandingCount() == 0) return;
    if (AskChallenger)
        AskChallenger();
    else if (Challenger)
        Challenger->StartThinking(round.Bottles->StandingLetters(), round.Keyboard.FreeKeys(),
                                  round.Bottles->ShownRatio());
}

// The inputs of the side that takes the turn: the player's keyboard and
// items, or the challenger's thinking.
void TDuelRoundRules::TurnGoesTo(TRound& round, TActiveTurn side) {
    if (side == TActiveTurn::atRight) {
        if (Challenger) Challenger->StopThinking();
        round.OpenInputs();
    } else {
        round.CloseInputs();
        Ask(round);
    }
}

void TDuelRoundRules::RoundLive(TRound& round) {
    TurnGoesTo(round, round.ActiveTurn);
    StartMeter();
}

// A miss hands the turn to the other side. A letter that lands after its
// side has lost the turn (the time ran out while it flew) passes nothing.
void TDuelRoundRules::WrongPick(TRound& round) {
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    const TActiveTurn shooter = round.LastShooter();
    if (shooter != round.ActiveTurn) return;
    PassTurn(round, OtherSide(shooter));
}

bool TDuelRoundRules::ChoiceGone(const TRound& round, char letter) const {
    if (round.Bottles->HasStandingLetter(letter)) return false;
    const std::string phrase = round.Bottles->AssignedWordUp() + round.Bottles->AssignedWordBottom();
    return phrase.find(letter) != std::string::npos;
}

void TDuelRoundRules::AskAgain(TRound& round) {
    if (round.RoundState() != TRoundState::rsLive || round.ActiveTurn != TActiveTurn::atLeft) return;
    Ask(round);
}

// A hit keeps the turn, with its time full again. The player's letter that
// lands after the turn has gone to the challenger may uncover the very
// letter the challenger is thinking of: then it thinks again.
void TDuelRoundRules::CorrectPick(TRound& round) {
    const TActiveTurn shooter = round.LastShooter();
    if (shooter != round.ActiveTurn) {
        if (Challenger && Challenger->Thinking() && ChoiceGone(round, Challenger->ChosenLetter()))
            AskAgain(round);
        return;
    }
    if (shooter == TActiveTurn::atRight) {
        round.OpenInputs();
    } else {
        Ask(round);
    }
    KeepTurn();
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

// The player's round: the hero wins, the challenger is shocked; the
// challenger's round the other way round. The last star takes the match.
void TDuelRoundRules::SideWins(TRound& round, TActiveTurn winner) {
    if (Challenger) Challenger->StopThinking();
    SetMatchWinner(winner);
    if (winner == TActiveTurn::atRight) {
        round.Rowdy->Win(1);
        if (Challenger) Challenger->LoseRound();
        if (Bar) Bar->AddRightWin();
        if (Bar && Bar->RightHasWon()) {
            if (Challenger) Challenger->LoseMatch();
            round.ShowRoundComment(TScreenComment::ckYouWin);
            round.Host.Music().PlayTrack(mkScoring);
        } else {
            round.ShowRoundComment(TScreenComment::ckYeehaa);
        }
    } else {
        if (Challenger) Challenger->CelebrateRound();
        round.Rowdy->Shock();
        if (Bar) Bar->AddLeftWin();
        if (Bar && Bar->LeftHasWon()) {
            round.Rowdy->Lose();
            round.ShowRoundComment(TScreenComment::ckYouLose);
            round.Host.Music().PlayTrack(mkGameOver);
        } else {
            round.ShowRoundComment(TScreenComment::ckYouMissed);
        }
    }
}

// The next round: the challenger walks back to breathing, the hero too.
void TDuelRoundRules::AfterRoundComment(TRound& round) {
    if (ResetChallenger)
        ResetChallenger();
    else if (Challenger)
        Challenger->EndCelebration();
    TTwoSidedRules::AfterRoundComment(round);
}

TScreenComment::TCommentKind TDuelRoundRules::TurnComment(const TRound&, TActiveTurn side) const {
    if (side == TActiveTurn::atRight || !Challenger) return TScreenComment::ckTurnRowdy;
    switch (Challenger->BanditType()) {
        case TBanditTypes::bdOldman: return TScreenComment::ckTurnOldman;
        case TBanditTypes::bdIndian: return TScreenComment::ckTurnIndian;
        case TBanditTypes::bdMexican: return TScreenComment::ckTurnMexican;
        case TBanditTypes::bdBoss:
        case TBanditTypes::bdBarrel: break;
    }
    return TScreenComment::ckTurnBoss;
}

// The challenger grumbles while the player takes his time (the boss waits
// in silence).
std::string TDuelRoundRules::Grumble(const TRound&) const {
    if (!Challenger) return "";
    switch (Challenger->BanditType()) {
        case TBanditTypes::bdOldman: return snd::OldmanWait;
        case TBanditTypes::bdIndian: return snd::IndianWait;
        case TBanditTypes::bdMexican: return snd::MexicanWait;
        default: return "";
    }
}

}  // namespace sagerun
