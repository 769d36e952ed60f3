#pragma once
// A gunslinger of a match between two players: player 1's on the left,
// player 2's on the right. It shoots the letters its player picks (a missed
// pick is an empty shot), and celebrates or mourns rounds and matches. The
// letters picked during one shot all arrive at its step 6, the latest first.

#include <functional>
#include <string>

#include "GeneralDataClass.hpp"
#include "modes/duel/DuelistClass.hpp"

namespace sagerun {

class TVersusCharacter : public TDuelist {
   public:
    TVersusCharacter() { SetCharacterType(TVersusCharTypes::chMexican); }

    // The letter reaches the bottles.
    std::function<void(TVersusCharacter&, char /*AGuessLetter*/)> OnShooting;

    // Loads the gunslinger's look and voice; every pose starts again.
    void SetCharacterType(TVersusCharTypes type);
    TVersusCharTypes CharacterType() const { return type_; }

    // Shoots a letter; anything but A..Z (the miss marker "#") is an empty
    // shot.
    void FireLetter(char letter);
    // The won round and the lost match walk back; letters not shot yet are
    // forgotten.
    void EndCelebration();
    // Forgets the letters not shot yet (the round has ended).
    void DropPendingLetters() { pending_.clear(); }
    const std::string& PendingLetters() const { return pending_; }

   protected:
    void ShotFired() override;

   private:
    TVersusCharTypes type_ = TVersusCharTypes::chMexican;
    std::string pending_;
};

}  // namespace sagerun
