#pragma once
// A window-system style interval timer (the splash timer). Unlike game
// objects it runs on elapsed time, which the program passes in.

#include <functional>

namespace sagerun {

class TTimer {
public:
    int Interval = 1000;
    std::function<void(TTimer&)> OnTimer;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) {
        if (on && !enabled_) elapsed_ = 0;
        enabled_ = on;
    }
    void Advance(int ms) {
        if (!enabled_) return;
        elapsed_ += ms;
        if (elapsed_ >= Interval) {
            elapsed_ = 0;
            if (OnTimer) OnTimer(*this);
        }
    }

private:
    bool enabled_ = false;
    int elapsed_ = 0;
};

}  // namespace sagerun
