#pragma once
// Where things stand at each of the six places: the shelf, the hero, the duel
// placement, the shadow under the hero and the round's music. Computed here
// and nowhere else.

#include "GeneralDataClass.hpp"
#include "gfx/Stage.hpp"

namespace sagerun {

struct TPlaceLayout {
    TShelf Shelf;
    int HeroLeft = 0, HeroTop = 0;
    // In a duel against the computer the hero stands further right and the
    // challenger left of him; in the mine nothing moves.
    // In a match between two players both gunslingers stand at PlayersTop,
    // player 1 where the challenger stands, player 2 where the hero does.
    bool DuelMoves = false;
    int DuelHeroLeft = 0, DuelHeroTop = 0, ChallengerLeft = 0, ChallengerTop = 0;
    int PlayersTop = 0;
    int StandShadowPattern = 0;  // frame of "StandShadow" under the hero
    int MusicKind = 0;           // the round's track kind at this place
};

const TPlaceLayout& PlaceLayout(TBackgroundKind kind);

}  // namespace sagerun
