#pragma once
// A duel against a computer challenger in the versus mode: the hero stands
// further right, only the side whose turn it is may pick, and a typed or
// clicked letter out of turn is refused with a sound.

#include "modes/duel/DuelRoundRules.hpp"

namespace sagerun {

class TVersusComputerRules : public TDuelRoundRules {
   public:
    int ShotVariant() const override { return 1; }
    void PlaceChanged(TRound& round) override { PlaceDuelists(round); }
    void OutOfBullets(TRound& round) override;
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    void TypedKey(TRound& round, char c) override;
};

// A letter typed or clicked out of turn: refused with a sound.
bool IsLetter(char c);

}  // namespace sagerun
