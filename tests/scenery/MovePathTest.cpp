// Reading move paths: what a good, a short, a wild and a strange file give.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "SceneryTestKit.hpp"
#include "gfx/MovePath.hpp"

using namespace sagerun;
using namespace sagerun::scenerytest;
namespace fs = std::filesystem;

// The five rows are encoded and decoded together, so row i comes back as point i + 1. Both axes
// are held to -999..4000: 70000 becomes 4000 and -1000 becomes -999.
TEST(MovePath, DecodesLittleEndianPointsAndClampsWildOnes) {
    struct Case {
        std::int32_t x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {12, 345, 12, 345},
        {-30, 480, -30, 480},            // off the screen is fine
        {INT_MIN, 100, -999, 100},       // below the end marker ends the path
        {INT_MAX, INT_MAX, 4000, 4000},  // never miles away
        {70000, -1000, 4000, -999},
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    for (const Case& c : cases) points.emplace_back(c.x, c.y);
    TMovePath path;
    ASSERT_TRUE(path.Decode(PathBytes(points)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(path.Point(i + 1).X, cases[i].wantX) << i;
        EXPECT_EQ(path.Point(i + 1).Y, cases[i].wantY) << i;
    }
    // Point 3 comes out as (-999, 100) and still counts as the end, so an X of -999 is enough
    // whatever Y holds. Point 6 is the first filler after the five rows.
    EXPECT_TRUE(TMovePath::IsEnd(path.Point(3)));
    EXPECT_TRUE(TMovePath::IsEnd(path.Point(6)));
    // Outside 1..300 there is nothing but the end.
    EXPECT_TRUE(TMovePath::IsEnd(path.Point(0)));
    EXPECT_TRUE(TMovePath::IsEnd(path.Point(301)));
}

TEST(MovePath, EveryFileThatIsNotAWholePathGivesAnEmptyPath) {
    const fs::path dir = TestFolder();
    const std::string good = PathBytes({{1, 2}, {3, 4}});
    // A whole path is 300 points of 8 bytes, 2400 in all, so this is one byte short.
    WriteFile(dir / "short.mrc", good.substr(0, 2399));
    WriteFile(dir / "empty.mrc", "");
    fs::create_directories(dir / "folder.mrc");
    // A plain open of a fifo for reading waits for a writer, so a Load that did that would hang
    // here.
    ASSERT_EQ(::mkfifo((dir / "fifo.mrc").c_str(), 0600), 0);
    for (const char* name : {"missing.mrc", "short.mrc", "empty.mrc", "folder.mrc", "fifo.mrc"}) {
        TMovePath path;
        // Filled beforehand, so that the checks below show a failed Load dropping the old points.
        path.Decode(good);
        const std::string problem = path.Load(dir / name);
        EXPECT_FALSE(problem.empty()) << name;
        EXPECT_NE(problem.find(name), std::string::npos) << problem;
        EXPECT_FALSE(path.Loaded()) << name;
        EXPECT_TRUE(TMovePath::IsEnd(path.Point(1))) << name;
    }
}

TEST(MovePath, ReadsTheFirstRecordOfALongerFile) {
    const fs::path dir = TestFolder();
    // The second record starts at byte 2400; read on as one path, its (7, 8) would be point 301.
    WriteFile(dir / "long.mrc", PathBytes({{5, 6}}) + PathBytes({{7, 8}}));
    TMovePath path;
    EXPECT_EQ(path.Load(dir / "long.mrc"), "");
    EXPECT_TRUE(path.Loaded());
    EXPECT_EQ(path.Point(1).X, 5);
    EXPECT_EQ(path.Point(1).Y, 6);
    EXPECT_TRUE(TMovePath::IsEnd(path.Point(2)));
}
