#pragma once
// The time limit of a level: a stick of dynamite in the top left corner whose
// wick shortens as the time runs down. Each Draw burns one frame of time
// (DXTimerInterval ms), whatever time really passed; a paused fuse still
// draws, a hidden one neither burns nor draws and keeps silent. When the wick
// has burnt out, OnTimeUp is raised once.
//
// Below DangerTime1 a warning sign blinks and the looped TimeUpSound plays;
// below DangerTime2 the sign blinks faster. The sound keeps looping while the
// fuse is paused between rounds; it stops when the fuse burns out, is reset,
// hidden or stopped with StopFuseSound.

#include "AssetNames.hpp"
#include <SDL.h>

#include <functional>
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TDynamiteTimer : public TStageObject {
   public:
    TDynamiteTimer() = default;

    int Left = 0, Top = 0;
    int Time = 120000;    // full length of the fuse in ms; applied by ResetFuse
    bool Paused = false;  // the fuse does not burn but still draws
    bool Visible = true;  // a hidden fuse neither burns nor draws, and is silent

    std::string DynamiteImg = img::DynamiteTimer;  // the stick, pattern 0
    std::string WickImg = img::DynamiteTimerWick;  // one pattern per pixel column
    int WickAdjustX = 43, WickAdjustY = 4;
    int WickLength = 250;  // pixels at full time
    std::string SparksImg = img::DynamiteTimerSparks;
    std::string DangerImg = img::DynamiteDanger;
    int DangerAdjustX = 13, DangerAdjustY = 9;
    int DangerTime1 = 30000, DangerTime2 = 10000;
    int EmptyingDecrement = 10000;  // ms drained per frame while emptying
    std::string TimeUpSound = snd::TimeUp;

    std::function<void(TDynamiteTimer&)> OnTimeUp;

    // Full time again, danger level 0, the warning sound stopped and allowed
    // to start again, emptying off.
    void ResetFuse();
    // Drains the remaining time quickly (the stage results count it).
    void StartEmptying() { emptying_ = true; }
    int FuseSeconds() const { return Time / 1000; }
    void StopFuseSound();

    // One frame: burn, then draw stick, wick, sparks and warning sign.
    void Draw();

    // Inspection.
    int Remaining() const { return remaining_; }
    bool Emptying() const { return emptying_; }
    int DangerLevel() const { return dangerLevel_; }
    bool DangerSoundPlayed() const { return dangerSoundPlayed_; }
    // Wick columns drawn in the last frame (0 when nothing was drawn).
    int WickPixels() const { return wickPixels_; }
    // Corner of the sparks in the last frame, and their pattern (-1: none).
    SDL_Point SparksPos() const { return sparksPos_; }
    int SparksPattern() const { return sparksPattern_; }
    // Pattern of the warning sign in the last frame (-1: none).
    int DangerPattern() const { return dangerPattern_; }
    // The wick length in pixels for a remaining time.
    int WickPixelsFor(int remaining) const;

   private:
    void Put(const std::string& image, int x, int y, int pattern);

    int remaining_ = 120000;
    bool emptying_ = false;
    int dangerLevel_ = 0;
    bool dangerSoundPlayed_ = false;
    int dangerStep_ = 0;
    int sparksStep_ = 0;
    SDL_Point sparksPos_{0, 0};
    int sparksPattern_ = -1;
    int dangerPattern_ = -1;
    int wickPixels_ = 0;
};

}  // namespace sagerun
