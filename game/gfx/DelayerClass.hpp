#pragma once
// A one-shot delay counted in frames: each Tick credits DXTimerInterval.

#include <functional>

namespace sagerun {

class TDelayer {
public:
    int DelayTime = 0;         // ms after Start until the trigger
    int DXTimerInterval = 33;  // ms credited per Tick
    std::function<void(TDelayer&)> OnTrigger;

    void Start() { elapsed_ = 0; running_ = true; }
    void Stop() { elapsed_ = 0; running_ = false; }
    void Tick() {
        if (!running_) return;
        elapsed_ += DXTimerInterval;
        if (elapsed_ >= DelayTime) {
            elapsed_ = 0;
            running_ = false;
            if (OnTrigger) OnTrigger(*this);
        }
    }
    bool Running() const { return running_; }
    int Elapsed() const { return elapsed_; }

private:
    int elapsed_ = 0;
    bool running_ = false;
};

}  // namespace sagerun
