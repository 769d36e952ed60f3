#pragma once
// A sound player that only writes down what it was asked to play.

#include <string>
#include <vector>

#include "audio/SFXPlayerClass.hpp"

namespace sagerun {

class SoundLog : public TSFXPlayer {
public:
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    std::vector<std::string> Played;
};

}  // namespace sagerun
