#pragma once
// A sound player for the versus object tests: it writes down what it was
// asked to play.

#include <string>
#include <vector>

#include "audio/SFXPlayerClass.hpp"

namespace sagerun::versustest {

class SoundLog : public TSFXPlayer {
   public:
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : Played) n += s == name;
        return n;
    }
    std::vector<std::string> Played;
};

}  // namespace sagerun::versustest
