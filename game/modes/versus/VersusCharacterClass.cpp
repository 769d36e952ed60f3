#include "modes/versus/VersusCharacterClass.hpp"

#include <cctype>

namespace sagerun {

void TVersusCharacter::SetCharacterType(TVersusCharTypes type) {
    type_ = type;
    LoadFigure(CharacterFigure(type));
}

void TVersusCharacter::FireLetter(char letter) {
    const char up = char(std::toupper(static_cast<unsigned char>(letter)));
    if (up >= 'A' && up <= 'Z') pending_ += up;
    StartShot();
}

void TVersusCharacter::EndCelebration() {
    pending_.clear();
    TDuelist::EndCelebration();
}

// Each letter is taken off before it is handed on: a letter that ends the
// round may clear the rest.
void TVersusCharacter::ShotFired() {
    while (!pending_.empty()) {
        const char letter = pending_.back();
        pending_.pop_back();
        if (OnShooting) OnShooting(*this, letter);
    }
}

}  // namespace sagerun
