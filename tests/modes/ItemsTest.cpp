// The prize items: points towards the next item, the star flying to its
// slot, the icons and their flight to the hero's hand, the gun's aim.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "ModesTestKit.hpp"
#include "modes/prizes/FlowingStarClass.hpp"
#include "modes/prizes/GunItemClass.hpp"
#include "modes/prizes/ItemAdderClass.hpp"
#include "modes/prizes/ItemIconClass.hpp"
#include "widgets/MouseCursor.hpp"

using namespace sagerun;
using namespace sagerun::modestest;

// ---- the item adder ------------------------------------------------------------

namespace {
std::map<TItemIconKind, int> KindsDrawn(TItemIconKind maxKind, int items) {
    RandomSource random{11};
    TItemAdder adder{random};
    // With an interval of 3 and 3 points a call, each AddPoints reaches the interval, so n calls
    // are n chances of an item.
    adder.ScoreInterval = 3;
    adder.MaxKind = maxKind;
    std::map<TItemIconKind, int> kinds;
    adder.OnTimeForItem = [&kinds](TItemAdder&, TItemIconKind k) { ++kinds[k]; };
    for (int i = 0; i < items; ++i) adder.AddPoints(3);
    return kinds;
}
}  // namespace

TEST(ItemAdder, TheStrongestKindLimitsWhatComes) {
    struct Case {
        TItemIconKind maxKind;
        int guns, shotguns, dynamites;  // in tenths of the items, roughly
    };
    const int n = 5000;
    const Case cases[] = {{TItemIconKind::ikGun, 10, 0, 0},
                          {TItemIconKind::ikShotGun, 5, 5, 0},
                          {TItemIconKind::ikDynamite, 4, 4, 2}};
    for (const Case& c : cases) {
        auto kinds = KindsDrawn(c.maxKind, n);
        // In the dynamite row 4 tenths of 5000 are 2000 items, give or take 200. A kind that never
        // came is missing from the map, and the brackets add it with a count of 0.
        EXPECT_NEAR(kinds[TItemIconKind::ikGun], c.guns * n / 10, n / 25);
        EXPECT_NEAR(kinds[TItemIconKind::ikShotGun], c.shotguns * n / 10, n / 25);
        EXPECT_NEAR(kinds[TItemIconKind::ikDynamite], c.dynamites * n / 10, n / 25);
    }
    EXPECT_TRUE(KindsDrawn(TItemIconKind::ikNone, 100).empty());
}

TEST(ItemAdder, PointsAboveTheIntervalAreNotCarriedAndADisabledAdderGathersNothing) {
    RandomSource random{1};
    TItemAdder adder{random};
    adder.ScoreInterval = 45;
    int items = 0;
    adder.OnTimeForItem = [&items](TItemAdder&, TItemIconKind) { ++items; };
    for (int i = 0; i < 22; ++i) adder.AddPoints(2);
    EXPECT_EQ(items, 0);
    adder.AddPoints(3);  // 47 points: an item, nothing carried
    EXPECT_EQ(items, 1);
    EXPECT_EQ(adder.Points(), 0);
    adder.Enabled = false;
    adder.AddPoints(100);
    EXPECT_EQ(adder.Points(), 0);
    adder.Enabled = true;
    adder.ScoreInterval = 0;  // read as one point
    adder.AddPoints(1);
    EXPECT_EQ(items, 2);
}

// ---- the flowing star -----------------------------------------------------------

class FlowingStarTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{img::FlowingStar1, 4}, {img::FlowingStar2, 4},
                                {img::FlowingStar3, 4}, {img::FlowingStarLight, 2}});
        star.DXDraw = &surface;
        star.DXImageList = images.get();
        star.OnTargetPosReached = [this](TFlowingStar&, TItemIconKind k, int slot) {
            reached.push_back({k, slot});
        };
    }
    std::unique_ptr<ImageList> images;
    TFlowingStar star;
    std::vector<std::pair<TItemIconKind, int>> reached;
};

TEST_F(FlowingStarTest, TheStarGrowsAsItComesDownAndArrivesAfterItsTurn) {
    star.LaunchStar({300, 200}, {519, 416}, 3, TItemIconKind::ikShotGun);
    EXPECT_DOUBLE_EQ(star.StepX(), 13.0);  // the longer axis moves 13 a frame
    // The way is 219 across and 216 down, so it takes 219 / 13 = 16.85 frames; the shorter axis
    // has to cover its 216 in the same time, about 12.82 a frame.
    EXPECT_NEAR(star.StepY(), 216.0 / (219.0 / 13.0), 1e-9);
    star.Draw();
    EXPECT_EQ(star.LastImage(), img::FlowingStar1);
    std::string sizes(1, star.LastImage().back());
    int frames = 1;
    while (star.State() == TFlowingStar::fsFlying && frames < 100) {
        star.Draw();
        // The last character of the sheet's name stands for the size. It is added on a change, so
        // "123" also proves that no size comes back.
        if (sizes.empty() || sizes.back() != star.LastImage().back()) sizes += star.LastImage().back();
        ++frames;
    }
    EXPECT_EQ(sizes, "123");
    EXPECT_EQ(frames, 17);  // 219 pixels at 13 a frame
    EXPECT_TRUE(reached.empty());
    // Thirty frames stop short of a second; the 31st makes 1023 ms and reports the arrival.
    for (int i = 0; i < 30; ++i) star.Draw();  // 990 ms of turning
    EXPECT_TRUE(reached.empty());
    star.Draw();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].first, TItemIconKind::ikShotGun);
    EXPECT_EQ(reached[0].second, 3);
    EXPECT_EQ(star.State(), TFlowingStar::fsIdle);
}

TEST_F(FlowingStarTest, AStarLaunchedOnItsTargetStillArrives) {
    // Start and target are the same, so both distances are 0 and there is no longer axis to take
    // the step from. The 40 frames leave room for the turning.
    star.LaunchStar({100, 416}, {100, 416}, 1, TItemIconKind::ikGun);
    for (int i = 0; i < 40; ++i) star.Draw();
    EXPECT_EQ(reached.size(), 1u);
}

// ---- the item icons -------------------------------------------------------------

class ItemIconTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{img::IconGun, 3, 36, 72},
                                {img::IconShotgun, 3, 40, 120},
                                {img::IconDynamite, 3, 24, 54},
                                {img::ItemIconLight, 3, 43, 124}});
        icon.DXDraw = &surface;
        icon.DXImageList = images.get();
        icon.SFXPlayer = &sfx;
        icon.Cursor = &cursor;
        icon.Left = 513;
        icon.Top = 353;
        icon.Tag = 3;
        icon.SetRowdyPos(350, 164);
        icon.OnPicked = [this](TItemIcon&, TItemIconKind k) { picked.push_back(k); };
        icon.OnFlowArrives = [this](TItemIcon&, TItemIconKind k) { arrived.push_back(k); };
    }
    // Hovers and clicks the middle of the item's hit box.
    void Pick() {
        const int x = icon.Left + 4 + 18, y = icon.Top + 36 + 30;
        // A click is taken only by a hovered item, so the hover has to come first. The point fits
        // the gun, whose sheet is 36 wide and drawn 4 right and 36 down of the slot; the dynamite
        // test uses its own point.
        icon.HoverAt(x, y);
        icon.ClickAt(x, y, SDL_BUTTON_LEFT);
    }
    // Draws until OnFlowArrives has filled the list and returns the frames used. The limit ends a
    // flight that never arrives, so the caller must still look at arrived.
    int FramesToHand(int limit = 100) {
        int n = 0;
        while (arrived.empty() && n < limit) {
            icon.Draw();
            ++n;
        }
        return n;
    }
    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TMouseCursor cursor;
    TItemIcon icon;
    std::vector<TItemIconKind> picked, arrived;
};

TEST_F(ItemIconTest, AGunFromSlotThreeFliesToTheHerosHand) {
    icon.SetKind(TItemIconKind::ikGun);
    // The hand lies at an offset from the hero that depends on the kind: 35 and 43 for the gun, so
    // 350 + 35 = 385 and 164 + 43 = 207; the dynamite's is 74 and 85.
    EXPECT_EQ(icon.HandTarget().x, 385);
    EXPECT_EQ(icon.HandTarget().y, 207);
    Pick();
    EXPECT_TRUE(cursor.Hand);
    ASSERT_EQ(picked, std::vector<TItemIconKind>{TItemIconKind::ikGun});
    EXPECT_EQ(sfx.Count(snd::Unlocked), 1);
    EXPECT_EQ(icon.State(), TItemIcon::isFlying);
    const int frames = FramesToHand();
    ASSERT_EQ(arrived, std::vector<TItemIconKind>{TItemIconKind::ikGun});
    EXPECT_EQ(frames, 8);  // 128 pixels across at 18 a frame (146 down at 25)
    // On arrival the icon gives up its kind, so a listener takes the kind from the event's
    // argument and not from the icon afterwards.
    EXPECT_EQ(icon.Kind(), TItemIconKind::ikNone);
    EXPECT_EQ(icon.State(), TItemIcon::isGone);
}

// The hand follows the hero wherever the place puts him.
TEST_F(ItemIconTest, TheHandFollowsTheHero) {
    icon.SetKind(TItemIconKind::ikDynamite);
    // Set after the kind: the target must be worked out again when the hero moves, not kept from
    // SetKind.
    icon.SetRowdyPos(252, 161);  // the lost town
    EXPECT_EQ(icon.HandTarget().x, 252 + 74);
    EXPECT_EQ(icon.HandTarget().y, 161 + 85);
    icon.HoverAt(icon.Left + 12 + 10, icon.Top + 40 + 20);
    icon.ClickAt(icon.Left + 12 + 10, icon.Top + 40 + 20, SDL_BUTTON_LEFT);
    FramesToHand();
    ASSERT_EQ(arrived.size(), 1u);
}

// An item whose step across rounds to nothing still reaches the hand.
TEST_F(ItemIconTest, AnItemWhoseStepRoundsToNothingArrives) {
    icon.SetKind(TItemIconKind::ikGun);
    // The hand a pixel right of the slot and 200 below it: 0.46 px a frame across.
    icon.SetRowdyPos(icon.Left + 1 - 35, icon.Top + 200 - 43);
    Pick();
    // Steps this small would leave a whole-number position where it is each frame, so arriving
    // must not depend on X reaching the hand by steps alone.
    EXPECT_LT(icon.StepX(), 0.5);
    EXPECT_EQ(FramesToHand(), 8);
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(ItemIconTest, OnlyAHoveredEnabledItemTakesALeftClick) {
    icon.SetKind(TItemIconKind::ikShotGun);
    const int x = icon.Left + 20, y = icon.Top + 60;
    icon.ClickAt(x, y, SDL_BUTTON_LEFT);  // not hovered yet
    icon.HoverAt(x, y);
    icon.ClickAt(x, y, SDL_BUTTON_RIGHT);
    icon.Enabled = false;
    icon.ClickAt(x, y, SDL_BUTTON_LEFT);
    // One check covers the three clicks before it: no hover, wrong button, disabled.
    EXPECT_TRUE(picked.empty());
    icon.Enabled = true;
    // Moving off the item takes the hover away; the click after it is on the item again but
    // without a new HoverAt, so it is refused.
    icon.HoverAt(icon.Left + 100, y);  // off it: back to idle
    EXPECT_EQ(icon.State(), TItemIcon::isIdle);
    icon.ClickAt(x, y, SDL_BUTTON_LEFT);
    EXPECT_TRUE(picked.empty());
}

TEST_F(ItemIconTest, ANewItemGlowsForAMomentAndAnEmptySlotShowsNothing) {
    icon.SetKind(TItemIconKind::ikGun);
    EXPECT_TRUE(icon.LightOn());
    // The glow runs on drawn frames and is out after 46. It has to be gone before the probe, which
    // looks for the gun's own sheet.
    for (int i = 0; i < 46; ++i) icon.Draw();
    EXPECT_FALSE(icon.LightOn());
    Clear(surface);
    icon.Draw();
    EXPECT_EQ(DrawnAt(surface, icon.Left + 4, icon.Top + 36), (Drawn{1, 0}));
    icon.SetKind(TItemIconKind::ikNone);
    Clear(surface);
    icon.Draw();
    EXPECT_EQ(DrawnAt(surface, icon.Left + 4, icon.Top + 36), Drawn{});
}

// ---- the gun's aim ---------------------------------------------------------------

TEST(GunItem, TheAimStaysOverTheShelfAndALeftClickConfirmsItOnce) {
    TGunItem gun;
    std::vector<SDL_Point> targets;
    gun.OnTargetConfirmed = [&targets](TGunItem&, SDL_Point p) { targets.push_back(p); };
    gun.AimAt(700, -5);
    // The aim is held inside a box: x 700 comes back to 605 and y -5 goes to 30. This happens even
    // while AimingCursor is off.
    EXPECT_EQ(gun.AimPoint().x, 605);
    EXPECT_EQ(gun.AimPoint().y, 30);
    gun.ClickAt(SDL_BUTTON_LEFT);  // not aiming
    gun.AimingCursor = true;
    gun.AimAt(300, 100);
    gun.ClickAt(SDL_BUTTON_RIGHT);
    // The first left click reports the point and switches AimingCursor off, which is why the
    // second reports nothing. The right click before it left the aim on.
    gun.ClickAt(SDL_BUTTON_LEFT);
    gun.ClickAt(SDL_BUTTON_LEFT);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].x, 300);
    EXPECT_FALSE(gun.AimingCursor);
}
