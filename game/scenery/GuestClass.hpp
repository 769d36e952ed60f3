#pragma once
// A saloon guest at the edge of the counter watching the round: at rest he
// breathes (a pixel up, a pixel down), a won round makes him cheer once, the
// stage's results keep him cheering, and an explosion startles him.
//
// Frames of the picture: 0 at rest, 1 the startled lead-in of a cheer (also
// the gasp), 2 and 3 the cheer itself.

#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

// Breathing sequences (offset steps: '1' a pixel up, '2' a pixel down).
std::string GuestBreathA();  // 146 steps
std::string GuestBreathB();  // 138 steps

class TGuest : public TStageObject {
   public:
    enum TMode { gmAtRest = 0, gmCheeringOnce = 1, gmCheeringOn = 2, gmGasping = 3 };

    std::string ImageName = "Guest01";
    int Left = 0, Top = 0;
    bool Visible = true;
    std::string BreathSeq = GuestBreathB();
    // Frames counted from 1.
    std::string CheerAnimSeq = "22223334443334443334443334443334443334443334443334443332222";
    // The stretch of the cheer repeated by a lasting cheer (steps, inclusive).
    int KeepCheerFrameStartPos = 5, KeepCheerFrameEndPos = 10;
    // The startled look held for a moment, frames counted from 1.
    std::string GaspAnimSeq = "222222222222222222222222";

    void Cheer();
    void MaybeCheer(RandomSource& random);
    void KeepCheering();
    void StopCheering() { mode_ = gmAtRest; }
    // A blast startles a guest at rest; a cheer goes on.
    void Gasp();

    void Draw();

    TMode Mode() const { return mode_; }
    int OffsetY() const { return offsetY_; }
    int CheerPos() const { return cheerPos_; }
    // The frame drawn last (-1 before the first).
    int LastFrame() const { return lastFrame_; }

   private:
    TMode mode_ = gmAtRest;
    int breathPos_ = 0, offsetY_ = 0, cheerPos_ = 0, gaspPos_ = 0;
    int lastFrame_ = -1;
};

}  // namespace sagerun
