#pragma once
// Small helpers for the round tests: the shared test sheets (square frames
// here) and a sound player that only records.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/SpriteSheets.hpp"
#include "audio/SFXPlayerClass.hpp"

namespace sagerun::roundtest {

using testkit::Clear;
using testkit::Drawn;
using testkit::DrawnAt;

struct SheetSpec {
    std::string name;
    int frames;
    int size = 4;  // square frames of this many pixels
};

// A catalogue holding the sheets; sheet i gets id i + 1.
inline std::unique_ptr<ImageList> MakeCatalogue(const std::vector<SheetSpec>& sheets) {
    std::vector<testkit::Sheet> square;
    for (const auto& s : sheets) square.push_back({s.name, s.frames, s.size, s.size});
    return testkit::MakeCatalogue(square);
}

// A sound player that only writes down what it was asked to play.
class RecordingSFX : public TSFXPlayer {
public:
    std::vector<std::string> Played;
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    void PlayLooped(const std::string& name) override { Played.push_back(name); }
    // Nothing plays, so nothing is stopped.
    void StopSound(const std::string&) override {}
};

}  // namespace sagerun::roundtest
