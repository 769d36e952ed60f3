#pragma once
// Helpers for the scenery tests: move path files written on the spot, test
// sheets under the scenery's picture names, and a surface to draw on.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/SpriteSheets.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/Stage.hpp"

namespace sagerun::scenerytest {

using testkit::Drawn;
using testkit::DrawnAt;

// The bytes of a move path: the points given, then end markers up to 300.
inline std::string PathBytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& points,
                             int total = 300) {
    std::string bytes;
    auto put = [&bytes](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes += char((u >> (8 * i)) & 0xFF);
    };
    for (int i = 0; i < total; ++i) {
        const bool given = i < int(points.size());
        put(given ? points[std::size_t(i)].first : -999);
        put(given ? points[std::size_t(i)].second : -999);
    }
    return bytes;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh folder for one test.
inline std::filesystem::path TestFolder() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("sagerun-scenery-" + std::string(t->test_suite_name()) + "-" + t->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A surface and a catalogue of test sheets named like the scenery's
// pictures; sheet i of the list is told apart by id i + 1.
class SheetStage : public testing::Test {
   protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_VIDEO); }

    void UseSheets(const std::vector<testkit::Sheet>& sheets) {
        images = testkit::MakeCatalogue(sheets);
        stage.DXDraw = &surface;
        stage.DXImageList = images.get();
        testkit::Clear(surface);
    }
    Drawn At(int x, int y) const {
        if (x < 0 || y < 0 || x >= surface.Surface()->w || y >= surface.Surface()->h) return {};
        return DrawnAt(surface, x, y);
    }

    BackSurface surface{""};
    std::unique_ptr<ImageList> images;
    TStage stage;
};

}  // namespace sagerun::scenerytest
