// The category chooser, the scroll arrows' repeat and the blinking hint, on
// their own.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "topics/RandomTopicInfoClass.hpp"
#include "topics/TopicCategoryClass.hpp"
#include "topics/TopicListControlClass.hpp"

using namespace sagerun;

TEST(TopicCategory, ArrowsAndCaptionStepAndWrap) {
    TTopicCategory chooser;
    std::vector<int> changes;
    chooser.OnChange = [&](TTopicCategory& c) { changes.push_back(c.CategoryIdx()); };
    const int y = chooser.Top + 10;
    const int left = chooser.Left + 5, right = chooser.Left + 152 + chooser.ArrowWidth,
              caption = chooser.Left + 60;
    struct {
        int x, button;
        int expected;
    } cases[] = {
        {left, SDL_BUTTON_LEFT, 9},      // 1 wraps back to 9
        {right, SDL_BUTTON_LEFT, 1},     // 9 wraps on to 1 (the right edge counts)
        {caption, SDL_BUTTON_LEFT, 2},   // the caption steps on
        {right, SDL_BUTTON_RIGHT, 2},    // other buttons do nothing
        {chooser.Left + 149, SDL_BUTTON_LEFT, 2},  // between caption and arrow
        {left, SDL_BUTTON_LEFT, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        chooser.MouseDownAt(c.x, y, c.button);
        EXPECT_EQ(chooser.CategoryIdx(), c.expected);
    }
    EXPECT_EQ(changes, (std::vector<int>{9, 1, 2, 1}));
    chooser.KeyDown(SDLK_TAB, KMOD_NONE);
    chooser.KeyDown(SDLK_TAB, KMOD_NONE);
    chooser.KeyDown(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(chooser.CategoryIdx(), 2);
    chooser.SetCategoryIdx(2);  // the same value: no event
    EXPECT_EQ(changes.size(), 7u);
}

TEST(TopicCategory, HoverLightsTheArrowUnderTheMouse) {
    TTopicCategory chooser;
    chooser.MouseMoveAt(chooser.Left + 3, chooser.Top + 3);
    EXPECT_TRUE(chooser.OverLeft());
    EXPECT_FALSE(chooser.OverRight());
    chooser.MouseMoveAt(chooser.Left + 155, chooser.Top + chooser.ArrowHeight);
    EXPECT_FALSE(chooser.OverLeft());
    EXPECT_TRUE(chooser.OverRight());
    chooser.MouseMoveAt(chooser.Left + 155, chooser.Top + chooser.ArrowHeight + 1);
    EXPECT_FALSE(chooser.OverRight());
}

namespace {

// The frames (1-based) at which a held arrow pushes.
std::vector<int> PushFrames(TTopicListControl& arrow, int frames) {
    std::vector<int> pushes;
    int frame = 0;
    arrow.OnRepeatPush = [&](TTopicListControl&) { pushes.push_back(frame); };
    for (frame = 1; frame <= frames; ++frame) arrow.Draw();
    return pushes;
}

}  // namespace

// Pushes at once, then every 200 ms, every 60 ms after 0.7 s, and every
// 20 ms (every frame) after 3 s.
TEST(TopicListControl, HeldArrowRepeatsFasterAndFaster) {
    TTopicListControl arrow;
    arrow.Left = 100;
    arrow.Top = 100;
    arrow.MouseMoveAt(110, 105);
    EXPECT_EQ(arrow.State(), TTopicListControl::csHovered);
    arrow.MouseDownAt(110, 105, SDL_BUTTON_LEFT);
    EXPECT_EQ(arrow.State(), TTopicListControl::csPressed);
    std::vector<int> expected = {1, 8, 15};                   // 200 ms apart
    for (int f = 22; f <= 90; f += 2) expected.push_back(f);  // after 0.7 s: 60 ms
    for (int f = 91; f <= 100; ++f) expected.push_back(f);    // after 3 s: every frame
    EXPECT_EQ(PushFrames(arrow, 100), expected);
}

TEST(TopicListControl, MovingOffOrLettingGoStops) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo);
        TTopicListControl arrow;
        arrow.MouseDownAt(5, 5, SDL_BUTTON_LEFT);
        EXPECT_EQ(PushFrames(arrow, 3).size(), 1u);
        if (letGo)
            arrow.Release();
        else
            arrow.MouseMoveAt(200, 200);
        EXPECT_TRUE(PushFrames(arrow, 50).empty());
        arrow.MouseDownAt(5, 5, SDL_BUTTON_RIGHT);
        EXPECT_TRUE(PushFrames(arrow, 10).empty());
    }
    TTopicListControl hidden;
    hidden.Visible = false;
    hidden.MouseDownAt(5, 5, SDL_BUTTON_LEFT);
    EXPECT_TRUE(PushFrames(hidden, 10).empty());
}

TEST(RandomTopicInfo, BlinksAndKeepsItsPhaseWhileHidden) {
    TRandomTopicInfo info;
    std::vector<bool> shown;
    for (int i = 0; i < 26; ++i) {
        info.Draw();
        shown.push_back(info.Shown());
    }
    EXPECT_FALSE(shown[11]);  // 396 ms: still hidden
    EXPECT_TRUE(shown[12]);   // 429 ms: shown
    EXPECT_TRUE(shown[24]);
    EXPECT_FALSE(shown[25]);
    info.Visible = false;
    for (int i = 0; i < 40; ++i) info.Draw();
    EXPECT_FALSE(info.Shown());
}
