#pragma once
// The glints on the river of the Indian camp: seven of them at fixed places,
// each flaring and fading by its own sequence; they start out of step.

#include <array>
#include <string>

#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

class TRiverFlow : public TStageObject {
   public:
    explicit TRiverFlow(RandomSource& random);

    std::string FlowImg = "RiverFlow";

    struct Glint {
        int X = 0, Y = 0;
        StepPlayer Seq;  // frames counted from 1, looping
    };
    static constexpr int kGlints = 7;
    const std::array<Glint, kGlints>& Glints() const { return glints_; }

    // Every glint steps once and is drawn (shifted by the place's shake).
    void Draw(int qx = 0, int qy = 0);

   private:
    std::array<Glint, kGlints> glints_;
};

}  // namespace sagerun
