#pragma once
// A duel against a computer challenger in the versus mode: the hero stands
// further right, only the side whose turn it is may pick, and the last
// bullet is never spent (there are none).

#include "modes/common/DuelRoundRules.hpp"

namespace sagerun {

class TVersusComputerRules : public TDuelRoundRules {
   public:
    void ArrangeControls(TRound& round) override;
    int ShotVariant() const override { return 1; }
    void PlaceChanged(TRound& round) override;
    void OutOfBullets(TRound& round) override;
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    void TypedKey(TRound& round, char c) override;
};

// A letter typed or clicked out of turn: refused with a sound.
bool IsLetter(char c);

}  // namespace sagerun
