#pragma once
// Helpers for the tests of the modes' pieces: the shared test sheets, a sound
// player that only records, a back surface, and move paths written as bytes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../support/SpriteSheets.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/MovePath.hpp"

namespace sagerun::modestest {

using testkit::Clear;
using testkit::Drawn;
using testkit::DrawnAt;
using testkit::MakeCatalogue;
using testkit::Sheet;

class RecordingSFX : public TSFXPlayer {
   public:
    std::vector<std::string> Played;
    void PlaySound(const std::string& name) override { Played.push_back(name); }
    void PlayLooped(const std::string& name) override { Played.push_back(name); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : Played) n += s == name;
        return n;
    }
};

class SurfaceTest : public testing::Test {
   protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_VIDEO); }
    BackSurface surface{""};
};

// The 2400 bytes of a move record: the points given, then the end marker
// (unless `marker` is false: the rest repeats the last point).
inline std::string MoveRecordBytes(const std::vector<std::pair<int, int>>& points,
                                   bool marker = true) {
    std::string bytes;
    auto put = [&bytes](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes += char((u >> (8 * i)) & 0xFF);
    };
    for (int i = 0; i < TMovePath::kPoints; ++i) {
        std::pair<int, int> p;
        if (i < int(points.size()))
            p = points[std::size_t(i)];
        else if (marker)
            p = {TMovePath::kEnd, TMovePath::kEnd};
        else
            p = points.back();
        put(p.first);
        put(p.second);
    }
    return bytes;
}

}  // namespace sagerun::modestest
