#pragma once
// The wait between two appearances of something in a place: one of two
// lengths, chosen anew each time it runs out, counted in frames shown.

#include "RandomSource.hpp"

namespace sagerun {

class TTwoWaits {
   public:
    TTwoWaits(int interval1, int interval2) : Interval2(interval2) { SetInterval1(interval1); }

    int Interval2;
    // The first length; also the wait now running.
    void SetInterval1(int ms) {
        interval1_ = ms;
        wait_ = ms;
    }
    int Interval1() const { return interval1_; }
    int Wait() const { return wait_; }

    // Counts one frame; true when the wait ran out (the next one is chosen:
    // Interval1 when RandInt(2) is 0, else Interval2).
    bool Tick(int frameMs, RandomSource& random) {
        elapsed_ += frameMs;
        if (elapsed_ < wait_) return false;
        elapsed_ = 0;
        wait_ = random.RandInt(2) == 0 ? interval1_ : Interval2;
        return true;
    }

   private:
    int interval1_ = 0, wait_ = 0, elapsed_ = 0;
};

}  // namespace sagerun
