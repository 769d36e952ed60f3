// Big explosions (at once, later, cancelled) and the explosion flash.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EffectsTestKit.hpp"
#include "round/BigExplosionClass.hpp"
#include "round/ExplosionFlashClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;
namespace fs = std::filesystem;

namespace {

// The explosion holds plain pointers to the surface, the pictures and the sound player, so all
// three must outlive it. Here they do: members go in reverse order, blast first, and the surface
// belongs to the base class.
class BigExplosionTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"RowdyExplosion", 10, 20, 50}});
        blast.DXDraw = &surface;
        blast.DXImageList = images.get();
        blast.SFXPlayer = &sfx;
    }
    // The frame drawn at the explosion's corner in each of `n` frames.
    std::vector<int> Play(int n, int x, int y) {
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) {
            // Wiping the surface before each draw makes the probe see this draw alone; a picture
            // left from the last one would hide a frame in which nothing is drawn.
            Clear(surface);
            blast.Draw();
            frames.push_back(DrawnAt(surface, x, y).frame);
        }
        return frames;
    }
    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TBigExplosion blast;
};

}  // namespace

TEST_F(BigExplosionTest, RunsItsFramesOnceAndKeepsTheLast) {
    blast.ExplodeAt(218, 46);
    EXPECT_EQ(sfx.Log, std::vector<std::string>{"play Explode"});
    // The sheet has ten patterns, but the run stops at pattern 7, reached in the tenth draw.
    // Patterns 2 and 3 last two draws each.
    EXPECT_EQ(Play(13, 218, 46), (std::vector<int>{0, 1, 2, 2, 3, 3, 4, 5, 6, 7, 7, 7, 7}));
    // A new explosion of the same instance starts over where it is told.
    blast.ExplodeAt(-14, -47);
    // The corner is now off the surface, so (0, 0) shows the picture's pixel (14, 47), still
    // inside its 20 x 50.
    EXPECT_EQ(Play(1, 0, 0), std::vector<int>{0});
    EXPECT_EQ(sfx.Count("play Explode"), 2);
}

TEST_F(BigExplosionTest, LaterExplosionStartsInTheFrameItsDelayIsReached) {
    struct Case {
        // The start frame counts draws from 1 and fits 33 ms a draw, rounded up: for 200, six
        // draws give 198, too few, and the seventh gives 231. A delay of 0 still needs one draw.
        int delay, startFrame;
    } cases[] = {{100, 4}, {120, 4}, {160, 5}, {200, 7}, {250, 8}, {280, 9}, {0, 1}};
    for (const auto& c : cases) {
        TBigExplosion later;
        later.DXDraw = &surface;
        later.DXImageList = images.get();
        later.SFXPlayer = &sfx;
        sfx.Log.clear();
        later.ExplodeLater(329, 75, c.delay);
        int started = 0;
        // The limit of 20 lets an explosion that fails to start end the loop with started at 0,
        // which no case expects.
        for (int frame = 1; frame <= 20 && !started; ++frame) {
            Clear(surface);
            later.Draw();
            if (later.Running()) {
                started = frame;
                EXPECT_EQ(DrawnAt(surface, 329, 75), (Drawn{1, 0})) << c.delay;
            } else {
                EXPECT_EQ(DrawnAt(surface, 329, 75), Drawn{}) << c.delay;
                EXPECT_TRUE(sfx.Log.empty()) << c.delay;
            }
        }
        EXPECT_EQ(started, c.startFrame) << c.delay;
        EXPECT_EQ(sfx.Log, std::vector<std::string>{"play Explode"}) << c.delay;
    }
}

TEST_F(BigExplosionTest, CancelledExplosionNeverShowsOrSounds) {
    blast.ExplodeLater(435, 54, 250);
    blast.Draw();
    blast.CancelPending();
    // A delay of 250 would be reached in the eighth draw, so 30 draws go well past it. The frame
    // is -1 where nothing is drawn.
    EXPECT_EQ(Play(30, 435, 54), std::vector<int>(30, -1));
    EXPECT_TRUE(sfx.Log.empty());
}

namespace {

class ExplosionFlashTest : public SurfaceTest {
   protected:
    void SetUp() override {
        // Naming the directory after the running test keeps the two flash tests out of each
        // other's files.
        dir =
            fs::path(testing::TempDir()) /
            ("flash_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        // The flash picture: a 20 x 10 white block (any decodable picture).
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_XRGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
        IMG_SavePNG(s, (dir / "ExpFlash.dat").c_str());
        SDL_FreeSurface(s);
        flash.DXDraw = &surface;
        flash.DataDir = dir;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    TExplosionFlash flash;
};

}  // namespace

TEST_F(ExplosionFlashTest, ShowsOnTheFirstThirdAndFourthFrame) {
    flash.SetImageName("ExpFlash.dat");
    std::string seen;
    for (int i = 0; i < 3; ++i) {  // nothing before Flash
        Clear(surface);
        flash.Draw();
        seen += PixelAt(surface, 13, 30) ? '1' : '0';
    }
    EXPECT_EQ(seen, "000");
    flash.Flash();
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        Clear(surface);
        flash.Draw();
        seen += PixelAt(surface, 13, 30) ? '1' : '0';
        EXPECT_EQ(flash.Shown(), seen.back() == '1');
    }
    // One character a draw: shown, a gap of one, shown twice, then off for good.
    EXPECT_EQ(seen, "101100");
    EXPECT_EQ(PixelAt(surface, 12, 30), 0u);
    // Flashing again starts over.
    flash.Flash();
    Clear(surface);
    flash.Draw();
    // The 20 x 10 picture has its corner at (13, 30), so (32, 39) is its last pixel and column 33
    // is already outside.
    EXPECT_NE(PixelAt(surface, 13 + 19, 30 + 9), 0u);
    EXPECT_EQ(PixelAt(surface, 13 + 20, 30), 0u);
}

TEST_F(ExplosionFlashTest, MissingPictureIsAnError) {
    EXPECT_THROW(flash.SetImageName("MineFlash.dat"), std::runtime_error);
}
