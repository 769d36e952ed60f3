#pragma once
// Shared by the intro tests: the shelf of each place and a catalogue of tiny
// sheets under the intro's image names.

#include <memory>

#include "../round/RoundTestKit.hpp"
#include "GeneralDataClass.hpp"
#include "round/ArrangingBottlesClass.hpp"
#include "round/BartenderClass.hpp"

namespace sagerun::introtest {

using BG = TBackgroundKind;

struct Shelf {
    BG kind;
    int bottlesX, upY, bottomY;
};

// The shelf of every place; the gap is 21 everywhere.
inline constexpr Shelf kShelves[] = {
    {BG::bgOrdinaryBar, 190, 55, 119}, {BG::bgVillage, 185, 43, 103},
    {BG::bgIndianPlace, 223, 29, 92},  {BG::bgFancyBar, 130, 64, 128},
    {BG::bgLostTown, 120, 51, 113},    {BG::bgMine, 127, 70, 131},
};

inline const Shelf& ShelfOf(BG kind) {
    return kShelves[int(kind)];
}

// What the main form does on a background change.
inline void ApplyShelf(const Shelf& s, TBartender& bartender, TArrangingBottles* arranging) {
    bartender.SetBackgroundKind(s.kind);
    bartender.SetTop(s.upY + 42);
    bartender.BottlesX = s.bottlesX;
    bartender.BottlesGap = 21;
    bartender.LeftMost = s.bottlesX - 21;
    if (!arranging) return;
    arranging->BottlesX = s.bottlesX;
    arranging->UpBottlesY = s.upY;
    arranging->BottomBottlesY = s.bottomY;
    arranging->BottlesGap = 21;
}

// Sheet ids (1-based) in the catalogue below.
enum Sheet {
    shOrdBarBody = 1,
    shFancyBarBody,
    shIndoorLegs,
    shOutdoorBody,
    shOutdoorLegs,
    shShadow,
    shBottle
};

inline std::unique_ptr<ImageList> IntroCatalogue() {
    return roundtest::MakeCatalogue({{"BartenderIndoorBody_OrdBar", 3},
                                     {"BartenderIndoorBody_FancyBar", 3},
                                     {"BartenderIndoorLegs", 3},
                                     {"BartenderOutdoorBody", 3},
                                     {"BartenderOutdoorLegs", 3},
                                     {"BartenderShadow", 1},
                                     {"Bottle", 42}});
}

}  // namespace sagerun::introtest
