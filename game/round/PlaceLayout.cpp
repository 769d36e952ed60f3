#include "round/PlaceLayout.hpp"

#include "audio/MusicPlayer.hpp"

namespace sagerun {

namespace {

// By TBackgroundKind. The gap between bottles is the same everywhere.
const TPlaceLayout kPlaces[kBackgroundKindCount] = {
    // shelf x, top row y, bottom row y, gap; hero; duel: moves, hero, challenger, players' y;
    // shadow; music
    {{190, 55, 119, 21}, 350, 164, true, 400, 160, 258, 164, 177, 1, mkOrdinaryBar},  // bgOrdinaryBar
    {{185, 43, 103, 21}, 332, 160, true, 395, 160, 253, 164, 164, 0, mkVillage},      // bgVillage
    {{223, 29, 92, 21}, 388, 161, true, 433, 160, 291, 168, 166, 2, mkIndianPlace},   // bgIndianPlace
    {{130, 64, 128, 21}, 273, 165, true, 352, 160, 210, 164, 187, 3, mkFancyBar},     // bgFancyBar
    {{120, 51, 113, 21}, 252, 161, true, 330, 160, 188, 164, 170, 4, mkLostTown},     // bgLostTown
    {{127, 70, 131, 21}, 285, 164, false, 0, 0, 0, 0, 0, 5, mkMine},                // bgMine
};

}  // namespace

const TPlaceLayout& PlaceLayout(TBackgroundKind kind) {
    const int k = int(kind);
    return kPlaces[k >= 0 && k < kBackgroundKindCount ? k : 0];
}

}  // namespace sagerun
