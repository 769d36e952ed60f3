#pragma once
// A big explosion picture, started at once or after a delay counted in
// frames. Its frames run once over "1233445678"; the last frame stays drawn
// until the next explosion of the same instance.

#include "AssetNames.hpp"
#include <string>
#include "gfx/StageObject.hpp"

namespace sagerun {

class BackSurface;
class ImageList;
class TSFXPlayer;

class TBigExplosion : public TStageObject {
   public:
    TBigExplosion() = default;

    std::string ImageName = img::RowdyExplosion;
    std::string ExplodeSound = snd::Explode;

    void ExplodeAt(int x, int y);                // starts at once, with the sound
    void ExplodeLater(int x, int y, int delay);  // starts after `delay` ms of frames
    void CancelPending();                        // a scheduled explosion never comes
    // Nothing running or scheduled any more (mode preparations).
    void Reset();
    void Draw();

    bool Running() const { return running_; }
    bool Scheduled() const { return scheduled_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Step() const { return step_; }
    // Pattern drawn in the last frame (-1: none).
    int LastPattern() const { return lastPattern_; }

   private:
    int x_ = 0, y_ = 0;
    bool running_ = false;
    int step_ = 0;
    bool scheduled_ = false;
    int delay_ = 0, delayTimer_ = 0;
    int lastPattern_ = -1;
};

}  // namespace sagerun
