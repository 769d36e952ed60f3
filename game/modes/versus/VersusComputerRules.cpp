/*
 * Gates the player's letters by turn: while the left side is on turn, a typed letter or a clicked
 * key gets only a sound and does not reach the keyboard.
 */
#include "modes/versus/VersusComputerRules.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/prizes/BulletRoundRules.hpp"
#include "round/Round.hpp"

namespace sagerun {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void TVersusComputerRules::OutOfBullets(TRound& round) {
    LoseRoundOnBullets(round);
}

void TVersusComputerRules::KeyboardMouseDown(TRound& round, int x, int y) {
    // KeyAt gives 0 beside the keys, so such a click still goes to PressAt.
    if (round.Keyboard.KeyAt(x, y) != 0 && round.ActiveTurn == TActiveTurn::atLeft)
        round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
    else
        round.Keyboard.PressAt(x, y);
}

void TVersusComputerRules::TypedKey(TRound& round, char c) {
    if (round.ActiveTurn == TActiveTurn::atRight)
        round.Keyboard.TypeKey(c);
    else if (IsLetter(c))
        round.Stage.SFXPlayer->PlaySound(snd::NoBullet);
}

}  // namespace sagerun
