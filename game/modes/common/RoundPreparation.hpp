#pragma once
// What every mode's preparation does to the round before its first level:
// nothing of an earlier game is left running or lying about.

namespace sagerun {

class TRound;

// Not paused; no caption, combo, bottle scores, pieces, glass, falling or
// set-out bottles, explosions, shaking or dynamite; the hero, the bartender
// and the fuse back to their start (the fuse paused); the Guess Now button
// disabled and its arrow hidden.
void PrepareRoundForMode(TRound& round);

}  // namespace sagerun
