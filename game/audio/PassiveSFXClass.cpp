/*
 * Counts game time frame by frame in Draw and, when the current pause is over, draws the next
 * pause at random, picks a sound that suits the place and hands it to the sound player if there is
 * one.
 */
#include "AssetNames.hpp"
#include "audio/PassiveSFXClass.hpp"

#include "audio/SFXPlayerClass.hpp"

namespace sagerun {

std::string TPassiveSFX::PickSound(TBackgroundKind kind) {
    switch (kind) {
        case TBackgroundKind::bgOrdinaryBar:
            return random_.RandInt(2) == 0 ? snd::Horse : snd::Train1;
        case TBackgroundKind::bgVillage: {
            static const char* const sounds[] = {snd::Cow, snd::Horse, snd::Sheep};
            return sounds[random_.RandInt(3)];
        }
        case TBackgroundKind::bgIndianPlace:
            return random_.RandInt(2) == 0 ? snd::Frog : snd::Birds;
        case TBackgroundKind::bgFancyBar:
            return snd::Horse;
        case TBackgroundKind::bgLostTown:
            return random_.RandInt(2) == 0 ? snd::Wolf : snd::Woodpeck;
        case TBackgroundKind::bgMine:
            return random_.RandInt(2) == 0 ? snd::Train1 : snd::Train2;
    }
    return snd::Horse;
}

void TPassiveSFX::Draw() {
    if (!Enabled) return;
    elapsed_ += DXTimerInterval;
    // With the default 33 per frame and a first pause of 10000, frame 304 is the first to pass
    // (304 * 33 = 10032). The excess is dropped, as the count restarts at 0.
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
