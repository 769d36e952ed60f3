// The place chooser's slide: stepping, locks and the random place.

#include <gtest/gtest.h>

#include <map>

#include "AssetNames.hpp"
#include "ModesTestKit.hpp"
#include "scenery/BackgroundSlideClass.hpp"

using namespace sagerun;
using namespace sagerun::modestest;

using K = TBackgroundKind;

TEST(BackgroundSlide, StepsInTheOrderThePlacesOpenAndSevenStepsComeBack) {
    TBackgroundSlide slide;
    // Position 0 is "any place"; the others follow the order of opening and not their own numbers.
    // The seventh step returns to 0.
    const int forward[] = {2, 1, 6, 3, 4, 5, 0};  // village, bar, mine, camp, fancy, lost town
    for (int pos : forward) {
        slide.StepForward();
        EXPECT_EQ(slide.SlidePos(), pos);
    }
    const int back[] = {5, 4, 3, 6, 1, 2, 0};
    for (int pos : back) {
        slide.StepBack();
        EXPECT_EQ(slide.SlidePos(), pos);
    }
}

TEST(BackgroundSlide, EveryPlaceOpenTheRandomPlaceIsAnyOfTheSix) {
    TBackgroundSlide slide;
    slide.LastUnlockedKind = K::bgLostTown;
    RandomSource random{8};
    std::map<K, int> drawn;
    // Position 0 draws a new place at each call, so 6000 calls give about 1000 for each of six.
    for (int i = 0; i < 6000; ++i) ++drawn[slide.SelectedKind(random)];
    ASSERT_EQ(drawn.size(), 6u);
    for (const auto& [kind, n] : drawn) EXPECT_NEAR(n, 1000, 120) << int(kind);
    // Seven steps look at each position once and end on 0 again, so the next step is the village.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(slide.CurrentLocked());
        slide.StepForward();
    }
    slide.StepForward();  // the village
    EXPECT_EQ(slide.SelectedKind(random), K::bgVillage);
    EXPECT_FALSE(slide.RandomBGSelected());
}

class BackgroundSlideDrawing : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{img::BackgroundSlides, 7, 94, 64},
                                {img::BackgroundSlidesBW, 7, 94, 64},
                                {img::BGLockedSign, 1, 14, 20}});
        slide.DXDraw = &surface;
        slide.DXImageList = images.get();
        slide.Left = 254;
        slide.Top = 406;
    }
    std::unique_ptr<ImageList> images;
    TBackgroundSlide slide;
};

TEST_F(BackgroundSlideDrawing, OnlyTheVillageOpenTheRestIsLockedInBlackAndWhite) {
    slide.LastUnlockedKind = K::bgVillage;
    RandomSource random{1};
    // The draw picks among the open places, and just one is open.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(slide.SelectedKind(random), K::bgVillage);
    struct Case {
        int steps;  // forward from "any place"
        bool locked;
        int frame;
    };
    // The sheets hold their frames in the order of opening, so the frame equals the steps taken,
    // though SlidePos after one step is 2.
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, true, 2}, {3, true, 3}, {6, true, 6}};
    for (const Case& c : cases) {
        slide.ResetToRandom();
        for (int i = 0; i < c.steps; ++i) slide.StepForward();
        Clear(surface);
        slide.Draw();
        EXPECT_EQ(slide.CurrentLocked(), c.locked) << c.steps;
        EXPECT_EQ(DrawnAt(surface, 255, 407), (Drawn{c.locked ? 2 : 1, c.frame})) << c.steps;
        // A 14 x 20 sign centred on a 94 x 64 slide starts at (80 / 2, 44 / 2) = (40, 22), where
        // this looks; the corner probe above stays clear of it. An open place shows the slide
        // itself there.
        const Drawn sign = c.locked ? Drawn{3, 0} : Drawn{1, c.frame};
        EXPECT_EQ(DrawnAt(surface, 254 + 40, 406 + 22), sign) << c.steps;
    }
    slide.Visible = false;
    Clear(surface);
    slide.Draw();
    EXPECT_EQ(DrawnAt(surface, 255, 407), Drawn{});
}
