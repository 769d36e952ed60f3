#pragma once
// Helpers of the narration tests: a fresh folder per test, narration file
// bytes built page by page, and the narration compiler run as the build runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sagerun::storytest {

inline std::filesystem::path TestFolder() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("sagerun-story-" + std::string(t->test_suite_name()) + "-" + t->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A narration file: 100 empty pages, filled through the setters.
struct NarrationBytes {
    std::string Bytes = std::string(87600, '\0');

    static std::size_t PageAt(int page) { return std::size_t(page - 1) * 876; }
    // Line k (1..15) of a page; `length` as stored (may lie about the text).
    NarrationBytes& Line(int page, int k, const std::string& text, int length = -1) {
        const std::size_t at = PageAt(page) + std::size_t(k - 1) * 51;
        Bytes[at] = char(length < 0 ? int(text.size()) : length);
        Bytes.replace(at + 1, std::min<std::size_t>(text.size(), 50), text.substr(0, 50));
        return *this;
    }
    NarrationBytes& Picture(int page, int m, const std::string& name, std::int32_t x,
                            std::int32_t y, int length = -1) {
        const std::size_t at = PageAt(page) + 768 + std::size_t(m - 1) * 36;
        Bytes[at] = char(length < 0 ? int(name.size()) : length);
        Bytes.replace(at + 1, std::min<std::size_t>(name.size(), 27), name.substr(0, 27));
        for (int i = 0; i < 4; ++i) {
            Bytes[at + 28 + i] = char((std::uint32_t(x) >> (8 * i)) & 0xFF);
            Bytes[at + 32 + i] = char((std::uint32_t(y) >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    std::vector<std::uint8_t> Data() const { return {Bytes.begin(), Bytes.end()}; }
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct NarrcRun {
    int Status = -1;
    std::string Output;
};

// tools/narrc.py with these arguments; its messages in Output.
inline NarrcRun Narrc(const std::vector<std::string>& args) {
    std::string cmd = ShellQuote(STORY_TEST_PYTHON) + " " + ShellQuote(STORY_TEST_NARRC);
    for (const auto& a : args) cmd += " " + ShellQuote(a);
    cmd += " 2>&1";
    NarrcRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.Output.append(buf, n);
    r.Status = ::pclose(p);
    return r;
}

// The story's sources in the repository, in the order the build passes them.
inline std::vector<std::string> StorySources() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(STORY_TEST_SOURCES))
        if (e.path().extension() == ".story") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace sagerun::storytest

#include "../support/SpriteSheets.hpp"
#include "gfx/Stage.hpp"

namespace sagerun::storytest {

// A surface and test sheets under the narration's picture names: the
// narrators (sheet 1, frames 20 x 20), the eyes (2) and the mouth (3) (4 x 4),
// the balloon parts (4, frames 190 x 32) and the font (5, 14 x 17).
class NarrationSheets : public testing::Test {
   protected:
    static void SetUpTestSuite() { SDL_Init(SDL_INIT_VIDEO); }
    NarrationSheets() {
        images = testkit::MakeCatalogue({{"Narrators", 7, 20, 20},
                                         {"UncleNarratorEyes", 3, 4, 4},
                                         {"UncleNarratorMouth", 5, 4, 4},
                                         {"WordBalloonParts", 4, 190, 32},
                                         {"NarrationFont", 77, 14, 17}});
        stage.DXDraw = &surface;
        stage.DXImageList = images.get();
        testkit::Clear(surface);
    }
    testkit::Drawn At(int x, int y) const {
        if (x < 0 || y < 0 || x >= surface.Surface()->w || y >= surface.Surface()->h) return {};
        return testkit::DrawnAt(surface, x, y);
    }

    BackSurface surface{""};
    std::unique_ptr<ImageList> images;
    TStage stage;
};

}  // namespace sagerun::storytest
