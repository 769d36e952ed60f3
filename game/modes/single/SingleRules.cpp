/*
 * Takes the round's music from the layout of its place and paints Level, when one is set, over
 * what the bullet rules drew.
 */
#include "modes/single/SingleRules.hpp"

#include "round/PlaceLayout.hpp"
#include "round/Round.hpp"

namespace sagerun {

int TSingleRules::RoundMusic(const TRound& round) const {
    return PlaceLayout(round.Place()).MusicKind;
}

void TSingleRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    TBulletRoundRules::DrawLayer(round, layer, qx, qy);
    if (Level) Level->DrawLayer(round, layer, qx, qy);
}

}  // namespace sagerun
