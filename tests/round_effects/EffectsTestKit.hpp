#pragma once
// Helpers for the tests of the round's effects: the shared test sheets, a
// sound player that only records, and a fixture with a back surface.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/SpriteSheets.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"

namespace sagerun::effectstest {

using testkit::BlendedOnBlack;
using testkit::Clear;
using testkit::Drawn;
using testkit::DrawnAt;
using testkit::FrameColour;
using testkit::MakeCatalogue;
using testkit::PixelAt;
using testkit::Sheet;

// A sound player that writes down what it was asked to do.
class RecordingSFX : public TSFXPlayer {
   public:
    std::vector<std::string> Log;  // "play X", "loop X", "stop X"
    void PlaySound(const std::string& name) override { Log.push_back("play " + name); }
    void PlayLooped(const std::string& name) override { Log.push_back("loop " + name); }
    void StopSound(const std::string& name) override { Log.push_back("stop " + name); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : Log) n += e == entry;
        return n;
    }
};

// Every test program of this folder draws on a surface with the video
// subsystem up.
class SurfaceTest : public testing::Test {
   protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_VIDEO); }
    BackSurface surface{""};
};

}  // namespace sagerun::effectstest
