#pragma once
// The ambient sounds of a round's place (animals, birds, trains): one now and
// then, counted in frames of the main game while enabled. The first comes
// 10 s into the first round, later ones 35, 55 or 75 s apart.

#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"

namespace sagerun {

class TSFXPlayer;

class TPassiveSFX {
public:
    explicit TPassiveSFX(RandomSource& random) : random_(random) {}

    TSFXPlayer* SFXPlayer = nullptr;
    int DXTimerInterval = 33;
    TBackgroundKind BackgroundKind = TBackgroundKind::bgOrdinaryBar;
    bool Enabled = true;
    int Interval1 = 35000, Interval2 = 55000, Interval3 = 75000;

    // Once per frame of the main game.
    void Draw();

    int Elapsed() const { return elapsed_; }
    int NextPause() const { return nextPause_; }
    const std::string& LastSound() const { return lastSound_; }

    // Picks one of the sounds of a place (RandInt over the place's sounds).
    std::string PickSound(TBackgroundKind kind);

private:
    RandomSource& random_;
    int elapsed_ = 0;
    int nextPause_ = 10000;
    std::string lastSound_;
};

}  // namespace sagerun
