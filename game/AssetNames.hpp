#pragma once
// The names of every picture of "Data-G" (img::, kImageNames), every sound
// of "Data-S" (snd::, kSoundNames) and every picture of DATA/ (pic::), written
// by the asset build from the manifests and the picture sources. Code names its pictures and sounds through these, so a name
// that is not in a catalogue does not compile.

#include "ImageNames.hpp"
#include "PictureNames.hpp"
#include "SoundNames.hpp"
