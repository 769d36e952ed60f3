#pragma once
// The names of every picture of "Data-G" (img::, kImageNames) and every sound
// of "Data-S" (snd::, kSoundNames), written by the asset build from the
// manifests. Code names its pictures and sounds through these, so a name
// that is not in a catalogue does not compile.

#include "ImageNames.hpp"
#include "SoundNames.hpp"
