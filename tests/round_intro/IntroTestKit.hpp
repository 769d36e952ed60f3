#pragma once
// Shared by the intro tests: the shelf of each place and a catalogue of tiny
// sheets under the intro's image names.

#include <memory>

#include "../round/RoundTestKit.hpp"
#include "GeneralDataClass.hpp"
#include "round/ArrangingBottlesClass.hpp"
#include "round/BartenderClass.hpp"
#include "gfx/Stage.hpp"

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

// A stage drawing on `surface` with `images`.
inline TStage StageOn(BackSurface& surface, const ImageList* images, TSFXPlayer* sounds = nullptr) {
    TStage stage;
    stage.DXDraw = &surface;
    stage.DXImageList = images;
    stage.SFXPlayer = sounds;
    return stage;
}

// What the round does on a change of place: the stage's shelf moves, the
// bartender dresses for the place.
inline void ApplyShelf(const Shelf& s, TStage& stage, TBartender& bartender) {
    stage.Shelf = TShelf{s.bottlesX, s.upY, s.bottomY, 21};
    bartender.SetBackgroundKind(s.kind);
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
