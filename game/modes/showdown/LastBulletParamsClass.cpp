/*
 * Turns the count of won rounds into a difficulty step, and the step into the number of letters
 * left standing.
 */
#include "modes/showdown/LastBulletParamsClass.hpp"

#include <algorithm>
#include <cmath>

namespace sagerun {

void TLastBulletParams::ResetParams() {
    won_ = 0;
    step_ = 1;
}

// The fourth win moves to step 2, so the next stamp already uses 0.3.
void TLastBulletParams::CountWonRound() {
    ++won_;
    if (won_ <= 3)
        step_ = 1;
    else if (won_ <= 6)
        step_ = 2;
    else if (won_ <= 11)
        step_ = 3;
    else
        step_ = 4;
}

double TLastBulletParams::KeepFraction() const {
    switch (step_) {
        case 1: return 0.2;
        case 2: return 0.3;
        case 3: return 0.4;
        default: return 0.45;
    }
}

int TLastBulletParams::LettersKept(int letters) const {
    // The default rounding of the floating point unit: halves to even.
    int keep = int(std::nearbyint(letters * KeepFraction()));
    // Two letters at 0.2 give 0.4, which rounds to 0 and is raised to 1.
    keep = std::max(keep, 1);
    if (letters == 4 || letters == 5) keep = std::min(keep, 2);
    if (letters == 6 || letters == 7) keep = std::min(keep, 3);
    return keep;
}

}  // namespace sagerun
