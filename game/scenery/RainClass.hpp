#pragma once
// Rain over the mine: drops let go by a looping pattern, each falling 250
// pixels while drifting 50 to the left, blended into the picture; now and
// then a lightning flash (the place plays the thunder and lights the flash).

#include <array>
#include <functional>
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

class TRain : public TStageObject {
   public:
    explicit TRain(RandomSource& random);

    static constexpr int kSlots = 20;
    static constexpr int kAlpha = 195;

    std::string ImageName = "Rain";
    int LightningInterval1 = 22000, LightningInterval2 = 37000, LightningInterval3 = 58000;
    std::function<void(TRain&)> OnLightning;

    // One frame: a drop let go, the lightning timer, every drop.
    void Draw();

    struct Drop {
        bool Active = false;
        double X = 0, Y = 0;
        int TargetX = 0, TargetY = 0;
        double StepX = 0, StepY = 0;
    };
    const std::array<Drop, kSlots>& Drops() const { return drops_; }
    int ActiveCount() const;
    int LightningWait() const { return lightningWait_; }

   private:
    void Spawn();
    void ChooseLightningWait();

    RandomSource& random_;
    std::array<Drop, kSlots> drops_;
    int nextSlot_ = 0;
    StepPlayer trigger_{"1001100010101111010101100"};
    int lightningWait_ = 0, lightningElapsed_ = 0;
};

}  // namespace sagerun
