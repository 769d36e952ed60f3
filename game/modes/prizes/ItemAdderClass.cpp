/*
 * Adds up points and, once they reach the interval, starts again from zero and reports a randomly
 * drawn item kind.
 */
#include "modes/prizes/ItemAdderClass.hpp"

#include <algorithm>

namespace sagerun {

void TItemAdder::AddPoints(int points) {
    if (!Enabled) return;
    // Summed in long long and capped at 2^30, so a large total cannot overflow the int.
    points_ = int(std::min<long long>(static_cast<long long>(points_) + points, 1 << 30));
    if (points_ < std::max(1, ScoreInterval)) return;
    points_ = 0;
    TItemIconKind kind = TItemIconKind::ikGun;
    switch (MaxKind) {
        case TItemIconKind::ikShotGun:
            kind = random_.RandInt(4) < 2 ? TItemIconKind::ikGun : TItemIconKind::ikShotGun;
            break;
        case TItemIconKind::ikDynamite: {
            // Of five equal draws two give the gun, two the shotgun and one the dynamite.
            const int r = random_.RandInt(5);
            kind = r < 2 ? TItemIconKind::ikGun
                   : r < 4 ? TItemIconKind::ikShotGun
                           : TItemIconKind::ikDynamite;
            break;
        }
        default: break;
    }
    if (Enabled && MaxKind != TItemIconKind::ikNone && OnTimeForItem) OnTimeForItem(*this, kind);
}

}  // namespace sagerun
