#include "modes/versus/VersusHumanRules.hpp"

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/duel/TurnInfoClass.hpp"
#include "modes/duel/VersusBarClass.hpp"
#include "modes/versus/ActiveControlClass.hpp"
#include "modes/versus/TossCoinClass.hpp"
#include "modes/versus/VersusCharacterClass.hpp"
#include "modes/versus/VersusComputerRules.hpp"
#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

namespace sagerun {

void TVersusHumanRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TTwoSidedRules::DrawLayer(round, layer, qx, qy);
    switch (layer) {
        case TRoundLayer::rlBesideHero:
            for (TVersusCharacter* c : {LeftCharacter, RightCharacter}) {
                if (!c || !c->Visible) continue;
                const TShadowOffset shadow = CharacterShadow(c->CharacterType());
                DrawStandShadow(round, c->Left + shadow.X, c->Top + shadow.Y);
            }
            for (TVersusCharacter* c : {LeftCharacter, RightCharacter})
                if (c) c->Draw();
            break;
        case TRoundLayer::rlModeLinks:
            if (Coin) Coin->Draw();
            break;
        case TRoundLayer::rlItems:
            if (Control) Control->Draw();
            break;
        default: break;
    }
}

// Both gunslingers stand where the duellists of the place stand, a little
// further forward; the mine leaves them be.
void TVersusHumanRules::PlaceChanged(TRound& round) {
    const TPlaceLayout& place = PlaceLayout(round.Place());
    if (!place.DuelMoves) return;
    if (LeftCharacter) {
        LeftCharacter->Left = place.ChallengerLeft;
        LeftCharacter->Top = place.PlayersTop;
    }
    if (RightCharacter) {
        RightCharacter->Left = place.DuelHeroLeft;
        RightCharacter->Top = place.PlayersTop;
    }
    if (TurnInfo) {
        TurnInfo->SetLeft1(place.ChallengerLeft + 30);
        TurnInfo->SetLeft2(place.DuelHeroLeft + 30);
    }
}

void TVersusHumanRules::EndCelebrations() {
    for (TVersusCharacter* c : {LeftCharacter, RightCharacter})
        if (c) c->EndCelebration();
}

void TVersusHumanRules::RoundLive(TRound& round) {
    round.OpenInputs(false);
    EndCelebrations();
    StartMeter();
}

// The gunslinger of the side on turn shoots the letter, or an empty shot
// when no bottle holds it: then the turn passes at once.
void TVersusHumanRules::PickLetter(TRound& round, char letter) {
    const TActiveTurn side = round.ActiveTurn;
    TVersusCharacter* shooter = CharacterOf(side);
    if (round.Bottles->HasStandingLetter(letter)) {
        KeepTurn();
        if (shooter)
            shooter->FireLetter(letter);
        else
            round.LetterShotLands(letter, side);
        return;
    }
    if (shooter) shooter->FireLetter('#');
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    PassTurn(round, OtherSide(side));
}

// The round's winner: his gunslinger celebrates, the other is shocked, a
// star for him; the last star takes the match.
void TVersusHumanRules::SideWins(TRound& round, TActiveTurn winner) {
    SetMatchWinner(winner);
    for (TVersusCharacter* c : {LeftCharacter, RightCharacter})
        if (c) c->DropPendingLetters();
    TVersusCharacter* won = CharacterOf(winner);
    TVersusCharacter* lost = CharacterOf(OtherSide(winner));
    if (won) won->CelebrateRound();
    if (lost) lost->LoseRound();
    const bool left = winner == TActiveTurn::atLeft;
    if (Bar) left ? Bar->AddLeftWin() : Bar->AddRightWin();
    if (Bar && (left ? Bar->LeftHasWon() : Bar->RightHasWon())) {
        if (lost) lost->LoseMatch();
        const TVersusCharTypes type = won ? won->CharacterType() : TVersusCharTypes::chRowdy;
        if (left) {
            round.ScreenComment->P1CharType = type;
            round.ShowRoundComment(TScreenComment::ckP1Wins);
        } else {
            round.ScreenComment->P2CharType = type;
            round.ShowRoundComment(TScreenComment::ckP2Wins);
        }
        round.Host.Music().PlayTrack(mkScoring);
    } else {
        round.ShowRoundComment(TScreenComment::ckYeehaa);
    }
}

// Both players stay where they are between rounds; their gunslingers walk
// back from celebrating and mourning.
void TVersusHumanRules::AfterRoundComment(TRound& round) {
    EndCelebrations();
    round.StartRound();
}

// The caption of the side that takes the turn, and the input it uses.
void TVersusHumanRules::TurnChanged(TRound& round) {
    TTwoSidedRules::TurnChanged(round);
    if (Control) Control->SetIconFrame(round.ActiveTurn == TActiveTurn::atLeft ? 0 : 1);
}

TScreenComment::TCommentKind TVersusHumanRules::TurnComment(const TRound&,
                                                            TActiveTurn side) const {
    const TVersusCharacter* c = CharacterOf(side);
    switch (c ? c->CharacterType() : TVersusCharTypes::chRowdy) {
        case TVersusCharTypes::chRowdy: return TScreenComment::ckTurnRowdy;
        case TVersusCharTypes::chMexican: return TScreenComment::ckTurnMexican;
        case TVersusCharTypes::chIndian: return TScreenComment::ckTurnIndian;
        case TVersusCharTypes::chOldman: return TScreenComment::ckTurnOldman;
        case TVersusCharTypes::chBoss: break;
    }
    return TScreenComment::ckTurnBoss;
}

// The gunslinger who waits grumbles (the boss waits in silence).
std::string TVersusHumanRules::Grumble(const TRound& round) const {
    const TVersusCharacter* c = CharacterOf(OtherSide(round.ActiveTurn));
    switch (c ? c->CharacterType() : TVersusCharTypes::chBoss) {
        case TVersusCharTypes::chRowdy: return snd::RowdyWait;
        case TVersusCharTypes::chMexican: return snd::MexicanWait;
        case TVersusCharTypes::chIndian: return snd::IndianWait;
        case TVersusCharTypes::chOldman: return snd::OldmanWait;
        case TVersusCharTypes::chBoss: break;
    }
    return "";
}

// A pick with the wrong hand: the input icon blinks.
void TVersusHumanRules::Refuse(TRound& round) {
    if (Control) Control->Blink();
    round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
}

// Player 1 types, player 2 clicks.
void TVersusHumanRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (round.ActiveTurn == TActiveTurn::atRight)
        round.Keyboard.PressAt(x, y);
    else if (round.Keyboard.KeyAt(x, y) != 0)
        Refuse(round);
}

void TVersusHumanRules::TypedKey(TRound& round, char c) {
    if (round.ActiveTurn == TActiveTurn::atLeft)
        round.Keyboard.TypeKey(c);
    else if (IsLetter(c))
        Refuse(round);
}

}  // namespace sagerun
