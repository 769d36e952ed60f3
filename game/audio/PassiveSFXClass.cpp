#include "audio/PassiveSFXClass.hpp"

#include "audio/SFXPlayerClass.hpp"

namespace sagerun {

std::string TPassiveSFX::PickSound(TBackgroundKind kind) {
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar:
            return random_.RandInt(2) == 0 ? "Horse" : "Train1";
        case TBackgroundKind::bgVillage: {
            static const char* const sounds[] = {"Cow", "Horse", "Sheep"};
            return sounds[random_.RandInt(3)];
        }
        case TBackgroundKind::bgIndianPlace:
            return random_.RandInt(2) == 0 ? "Frog" : "Birds";
        case TBackgroundKind::bgFancyBar:
            return "Horse";
        case TBackgroundKind::bgLostTown:
            return random_.RandInt(2) == 0 ? "Wolf" : "Woodpeck";
        case TBackgroundKind::bgMine:
            return random_.RandInt(2) == 0 ? "Train1" : "Train2";
    }
    return "Horse";
}

void TPassiveSFX::Draw() {
    if (!Enabled) return;
    elapsed_ += DXTimerInterval;
    if (elapsed_ < nextPause_) return;
    elapsed_ = 0;
    switch (random_.RandInt(3)) {
        case 0: nextPause_ = Interval1; break;
        case 1: nextPause_ = Interval2; break;
        default: nextPause_ = Interval3; break;
    }
    lastSound_ = PickSound(BackgroundKind);
    if (SFXPlayer) SFXPlayer->PlaySound(lastSound_);
}

}  // namespace sagerun
