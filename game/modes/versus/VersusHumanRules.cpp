#include "modes/versus/VersusHumanRules.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/common/DuelRoundRules.hpp"
#include "modes/versus/VersusComputerRules.hpp"
#include "round/RoundClass.hpp"

namespace sagerun {

void TVersusHumanRules::ArrangeControls(TRound& round) {
    round.Bullet.Visible = false;
    round.DynamiteTimer.Visible = false;
    round.GuessNowButton.Visible = false;
}

void TVersusHumanRules::RoundLive(TRound& round) {
    round.Keyboard.Enabled = true;
}

// The characters of the two players shoot; until they stand at the bar the
// letter lands at once. A miss passes the turn.
void TVersusHumanRules::PickLetter(TRound& round, char letter) {
    const TActiveTurn side = round.ActiveTurn;
    if (round.Bottles->HasStandingLetter(letter)) {
        round.LetterShotLands(letter, side);
        return;
    }
    round.LetterShotLands('#', side);
    round.Stage.SFXPlayer->PlaySound(snd::MissedShot);
    if (round.RoundState() == TRoundState::rsLive)
        round.ActiveTurn = side == TActiveTurn::atLeft ? TActiveTurn::atRight : TActiveTurn::atLeft;
}

void TVersusHumanRules::RoundWon(TRound& round) {
    if (DuelRoundWon)
        DuelRoundWon(round.LastShooter());
    else
        CloseRoundForTheShooter(round);
}

// Both players stay as they are between rounds.
void TVersusHumanRules::AfterRoundComment(TRound& round) {
    round.StartRound();
}

// The left player uses the computer keyboard, the right one the mouse.
void TVersusHumanRules::KeyboardMouseDown(TRound& round, int x, int y) {
    if (round.ActiveTurn == TActiveTurn::atRight)
        round.Keyboard.PressAt(x, y);
    else if (round.Keyboard.KeyAt(x, y) != 0)
        round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
}

void TVersusHumanRules::TypedKey(TRound& round, char c) {
    if (round.ActiveTurn == TActiveTurn::atLeft)
        round.Keyboard.TypeKey(c);
    else if (IsLetter(c))
        round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
}

}  // namespace sagerun
