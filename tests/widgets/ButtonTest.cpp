// The push button of the round and the check boxes of the options screen.

#include <gtest/gtest.h>

#include <SDL.h>

#include "SoundLog.hpp"
#include "widgets/GameCheckBoxClass.hpp"
#include "widgets/MouseCursor.hpp"
#include "widgets/SpecialGameButtonClass.hpp"

using namespace sagerun;

namespace {

// A button with its cursor and a counter for each of its two click events. The cursor is declared
// before the button, which keeps a pointer to it, and so outlives it.
struct ButtonFixture : testing::Test {
    ButtonFixture() {
        button.Cursor = &cursor;
        button.Left = 152;
        button.Top = 379;
        button.OnClick = [this](TSpecialGameButton&) { ++clicks; };
        button.OnDisabledClick = [this](TSpecialGameButton&) { ++disabledClicks; };
    }
    TMouseCursor cursor;
    TSpecialGameButton button;
    int clicks = 0, disabledClicks = 0;
};

}  // namespace

TEST_F(ButtonFixture, PressDragOffAndReleaseStillClicks) {
    button.HoverAt(160, 390);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsHovered);
    button.PressAt(160, 390, SDL_BUTTON_LEFT);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsPressed);
    // The point is far outside, yet the press is not given up: Release takes no position and
    // clicks wherever the mouse is.
    button.HoverAt(400, 100);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsPressed);  // keeps its pressed look
    button.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsNormal);
    // Nothing is pressed any more, so a second release must not click again.
    button.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, DisabledPressRaisesTheDisabledClickAndStaysDisabled) {
    button.SetEnabled(false);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsDisabled);
    // Starts from the arrow, so that the hand seen below can only come from this hover.
    cursor.SetArrow();
    button.HoverAt(160, 390);
    EXPECT_TRUE(cursor.Hand);  // the hand shows over a disabled button too
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsDisabled);
    button.PressAt(160, 390, SDL_BUTTON_LEFT);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsDisabledPressed);
    // The release goes to one event or the other, never both, and the button falls back to
    // disabled, not to normal.
    button.Release();
    EXPECT_EQ(disabledClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.ButtonState(), TSpecialGameButton::bsDisabled);
}

TEST_F(ButtonFixture, PressesThatDoNotCountAreIgnored) {
    button.PressAt(10, 10, SDL_BUTTON_LEFT);       // outside
    button.PressAt(160, 390, SDL_BUTTON_RIGHT);    // not the left button
    // Hidden only now, so that the first two presses are refused for their place and their mouse
    // button alone.
    button.Visible = false;
    button.PressAt(160, 390, SDL_BUTTON_LEFT);     // hidden
    button.Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.Pressed());
}

TEST(CheckBox, OnlyTheLastMouseMoveDecidesAClick) {
    SoundLog sounds;
    TGameCheckBox box;
    box.SFXPlayer = &sounds;
    box.Left = 194;
    box.Top = 145;
    // The label counts as part of the box: it covers x from 194 to 250, so 250 is the last column
    // inside and 300 lies outside.
    box.Width = 22 + 35;
    box.Height = 22;
    int clicks = 0;
    box.OnClick = [&](TGameCheckBox&) { ++clicks; };

    // ClickAt takes no position; it goes by what the last HoverAt found.
    box.ClickAt(SDL_BUTTON_LEFT);  // no mouse move over it yet
    EXPECT_FALSE(box.Checked);
    box.HoverAt(250, 150);         // over the label
    EXPECT_EQ(box.CurrentFrame(), 1);
    box.ClickAt(SDL_BUTTON_RIGHT);
    EXPECT_FALSE(box.Checked);
    box.ClickAt(SDL_BUTTON_LEFT);
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(box.CurrentFrame(), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"Click"});
    box.HoverAt(300, 150);
    // The frame is 2 for checked plus 1 for hovered: 1 before the click, 3 after it, 2 once the
    // mouse has left.
    EXPECT_EQ(box.CurrentFrame(), 2);
}
