// The bullet row: spending and its events, the shown count following the
// bullets left, and which slots are drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsTestKit.hpp"
#include "round/BulletClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

namespace {

class BulletTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"Bullet", 1}});
        bullets.DXDraw = &surface;
        bullets.DXImageList = images.get();
        bullets.Left = 498;
        bullets.Top = 326;
        bullets.OnDecrease = [this](TBullet& b) {
            log.push_back("decrease " + std::to_string(b.BulletsLeft));
        };
        bullets.OnEmpty = [this](TBullet&) { log.push_back("empty"); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) bullets.Draw();
    }
    // Slots (1-based) that show a bullet on the surface.
    std::string SlotsDrawn() {
        Clear(surface);
        bullets.Draw();
        std::string s;
        for (int k = 1; k <= 10; ++k)
            s += DrawnAt(surface, 498 + (k - 1) * 15, 326).sheet == 1 ? 'o' : '.';
        return s;
    }
    std::unique_ptr<ImageList> images;
    TBullet bullets;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(BulletTest, SpendingCountsDownAndReportsTheLastBullet) {
    bullets.MaxCount = 3;
    bullets.Reload();
    bullets.Spend();
    bullets.Spend();
    bullets.Spend();
    bullets.Spend();  // nothing left: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"decrease 2", "decrease 1", "decrease 0", "empty"}));
    EXPECT_EQ(bullets.BulletsLeft, 0);
}

TEST_F(BulletTest, ShownCountFollowsOneBulletPerUpdateInterval) {
    bullets.MaxCount = 6;
    bullets.Reload();
    // 150 ms: a step every fifth frame (5 x 33 = 165).
    std::vector<int> shown;
    for (int i = 0; i < 31; ++i) {
        bullets.Draw();
        shown.push_back(bullets.ShownCount());
    }
    EXPECT_EQ(shown[3], 0);
    EXPECT_EQ(shown[4], 1);
    EXPECT_EQ(shown[9], 2);
    EXPECT_EQ(shown[29], 6);
    EXPECT_EQ(shown[30], 6);
    // A spent bullet vanishes at the next step: the timer is one frame into
    // its interval, so four more frames.
    bullets.Spend();
    Frames(3);
    EXPECT_EQ(bullets.ShownCount(), 6);
    Frames(1);
    EXPECT_EQ(bullets.ShownCount(), 5);
}

TEST_F(BulletTest, BulletsStayRightAlignedAndSpentOnesVanishFromTheLeft) {
    bullets.MaxCount = 8;
    bullets.Reload();
    Frames(40);
    EXPECT_EQ(SlotsDrawn(), "oooooooo..");
    bullets.Spend();
    bullets.Spend();
    Frames(10);
    EXPECT_EQ(SlotsDrawn(), "..oooooo..");
    bullets.Reload();
    Frames(10);
    EXPECT_EQ(SlotsDrawn(), "oooooooo..");
    // A smaller row for the next round never reaches left of the first slot.
    bullets.MaxCount = 6;
    bullets.Reload();
    EXPECT_EQ(SlotsDrawn(), "oooooo....");
    Frames(10);
    EXPECT_EQ(bullets.ShownCount(), 6);
    EXPECT_EQ(SlotsDrawn(), "oooooo....");
}

TEST_F(BulletTest, HiddenRowKeepsCountingButDrawsNothing) {
    bullets.Visible = false;
    bullets.Reload();
    EXPECT_EQ(SlotsDrawn(), "..........");
    Frames(40);
    EXPECT_EQ(bullets.ShownCount(), 6);
    EXPECT_EQ(SlotsDrawn(), "..........");
}
