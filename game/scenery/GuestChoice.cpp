// Which guests watch at a place and how they take a won round.

#include "scenery/SceneryArea.hpp"

namespace sagerun {

void TSceneryArea::HideGuests() {
    for (TGuest& guest : Guests) guest.Visible = false;
}

void TSceneryArea::ChooseGuests(TBackgroundKind place) {
    HideGuests();
    int watching = 0;
    switch (place) {
        case TBackgroundKind::bgLostTown:
        case TBackgroundKind::bgMine: return;
        case TBackgroundKind::bgOrdinaryBar:
        case TBackgroundKind::bgFancyBar: watching = 2; break;
        case TBackgroundKind::bgVillage:
        case TBackgroundKind::bgIndianPlace: watching = 1 + Random.RandInt(2); break;
    }
    const int pick = Random.RandInt(4);
    if (watching == 1) {
        Guests[std::size_t(pick)].Visible = true;
        return;
    }
    // Always one left guest (01 or 02) and one right guest (03 or 04).
    Guests[std::size_t(pick / 2)].Visible = true;
    Guests[std::size_t(2 + pick % 2)].Visible = true;
}

int TSceneryArea::CheerThreshold(int maxBullets) {
    const int half = maxBullets / 2;
    if (maxBullets % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;  // x.5 goes to the even neighbour
}

void TSceneryArea::GuestsCheer(int bulletsLeft, int maxBullets) {
    const bool sure = bulletsLeft > CheerThreshold(maxBullets);
    for (TGuest& guest : Guests) {
        if (sure)
            guest.Cheer();
        else
            guest.MaybeCheer(Random);
    }
}

void TSceneryArea::KeepCheering() {
    Guests[0].KeepCheering();
    Guests[1].KeepCheering();
}

void TSceneryArea::StopCheering() {
    for (TGuest& guest : Guests) guest.StopCheering();
}

}  // namespace sagerun
