// Links and still links: frames, the hit rectangle, hover and click rules.

#include <gtest/gtest.h>

#include <SDL.h>

#include "SoundLog.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/MouseCursor.hpp"
#include "widgets/StillGameLinkClass.hpp"

using namespace sagerun;

namespace {

// Puts one link at x 100..140 and y 50..70, wired to a recording sound player and a cursor.
// GoogleTest builds a new fixture for each test, so clicks and sounds start empty. A test that
// replaces OnClick no longer counts in clicks.
struct LinkFixture : testing::Test {
    LinkFixture() {
        link.SFXPlayer = &sounds;
        link.Cursor = &cursor;
        link.Left = 100;
        link.Top = 50;
        link.Width = 40;
        link.Height = 20;
        link.OnClick = [this](TGameLink&) { ++clicks; };
    }
    // The link holds pointers to sounds and cursor; declared before it, they are destroyed after
    // it.
    SoundLog sounds;
    TMouseCursor cursor;
    TGameLink link;
    int clicks = 0;
};

}  // namespace

TEST_F(LinkFixture, FrameFollowsHoverEnabledAndTheInactiveImage) {
    struct Case {
        bool noInactive, enabled, hovered;
        int frame;
    };
    // With an inactive image the frames are 0 idle, 1 hovered and 2 disabled, and disabled wins
    // over hovered. Without one each number is one lower, so an idle link gives -1, as a hidden
    // link does.
    const Case cases[] = {
        {false, true, false, 0}, {false, true, true, 1}, {false, false, false, 2},
        {false, false, true, 2}, {true, true, false, -1}, {true, true, true, 0},
        {true, false, false, 1}, {true, false, true, 1},
    };
    for (const auto& c : cases) {
        link.NoInactiveImage = c.noInactive;
        // The link must be enabled while the hover is set, because a disabled link ignores HoverAt
        // and would keep the flag of the previous case.
        link.Enabled = true;
        link.HoverAt(c.hovered ? 110 : 0, c.hovered ? 60 : 0);
        link.Enabled = c.enabled;
        EXPECT_EQ(link.CurrentFrame(), c.frame)
            << "NII " << c.noInactive << " enabled " << c.enabled << " hovered " << c.hovered;
    }
    link.SetVisible(false);
    EXPECT_EQ(link.CurrentFrame(), -1);
}

TEST_F(LinkFixture, HitRectangleIncludesBothEdges) {
    struct Case {
        int x, y;
        bool inside;
    };
    // Left + Width = 140 is still inside and 141 is not, so a link 40 wide answers on 41 columns.
    const Case cases[] = {{100, 50, true},  {140, 70, true},  {141, 70, false},
                          {140, 71, false}, {99, 60, false},  {120, 49, false}};
    for (const auto& c : cases) EXPECT_EQ(link.Inside(c.x, c.y), c.inside) << c.x << "," << c.y;
    link.ClickAt(140, 70, SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LinkFixture, SelectedSoundOnlyOnEntering) {
    link.HoverAt(110, 60);
    link.HoverAt(120, 61);
    link.HoverAt(130, 62);
    // Three moves inside the rectangle give one sound, since only the change from outside to
    // inside plays it.
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"Tik"});
    link.HoverAt(10, 10);
    EXPECT_FALSE(link.Hovered());
    link.HoverAt(110, 60);
    EXPECT_EQ(sounds.Played.size(), 2u);
    link.UseSelectedSound = false;
    link.HoverAt(10, 10);
    link.HoverAt(110, 60);
    EXPECT_EQ(sounds.Played.size(), 2u);
}

TEST_F(LinkFixture, HandCursorOnlyWhileOverTheLink) {
    cursor.SetArrow();
    link.HoverAt(110, 60);
    EXPECT_TRUE(cursor.Hand);
    // The test puts the arrow back itself, so the last check shows that leaving the link does not
    // set the hand again.
    cursor.SetArrow();
    link.HoverAt(10, 60);
    EXPECT_FALSE(cursor.Hand);
}

TEST_F(LinkFixture, ClickPlaysTheClickSoundThenRaisesOnClick) {
    std::vector<std::string> heardBeforeClick;
    link.OnClick = [&](TGameLink& sender) {
        EXPECT_EQ(&sender, &link);
        // Copying the log inside the callback captures the order: "Click" is already there when
        // OnClick runs. The absence of "Tik" shows that a click which highlights the link plays no
        // entering sound.
        heardBeforeClick = sounds.Played;
    };
    link.ClickAt(110, 60, SDL_BUTTON_LEFT);
    EXPECT_EQ(heardBeforeClick, std::vector<std::string>{"Click"});
    EXPECT_TRUE(link.Hovered());
}

TEST_F(LinkFixture, RightClickAndClicksOutsideDoNothing) {
    link.ClickAt(110, 60, SDL_BUTTON_RIGHT);
    link.HoverAt(110, 60);
    link.ClickAt(10, 10, SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(link.Hovered());  // the click outside took the highlight away
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"Tik"});
}

TEST_F(LinkFixture, DisabledLinkIgnoresTheMouseAndKeepsItsHoverFlag) {
    link.HoverAt(110, 60);
    link.Enabled = false;
    link.HoverAt(10, 10);
    link.ClickAt(110, 60, SDL_BUTTON_LEFT);
    // The flag still says hovered although the mouse moved away, because the disabled link skipped
    // that move; the frame shows 2 all the same.
    EXPECT_TRUE(link.Hovered());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(link.CurrentFrame(), 2);
}

TEST_F(LinkFixture, HidingClearsTheHoverFlagAndStopsClicks) {
    link.HoverAt(110, 60);
    link.SetVisible(false);
    EXPECT_FALSE(link.Hovered());
    link.ClickAt(110, 60, SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 0);
    link.SetVisible(true);
    link.HoverAt(110, 60);
    // The link is shown and hovered again first, so that ClearHover has a set flag to clear on a
    // visible link.
    link.ClearHover();
    EXPECT_FALSE(link.Hovered());
}

TEST(StillLink, StaysPressedAndClicksAgain) {
    TStillGameLink link;
    link.Width = 20;
    link.Height = 20;
    int clicks = 0;
    bool activatedDuringClick = false;
    link.OnClick = [&](TGameLink&) {
        ++clicks;
        // Activated is read during the callback to show that it is set before OnClick runs, not
        // after.
        activatedDuringClick = link.Activated;
    };
    EXPECT_EQ(link.CurrentFrame(), 0);
    link.ClickAt(5, 5, SDL_BUTTON_LEFT);
    EXPECT_TRUE(activatedDuringClick);
    link.HoverAt(50, 50);
    // The pressed frame 2 stays although the mouse is now outside the link.
    EXPECT_EQ(link.CurrentFrame(), 2);
    link.ClickAt(5, 5, SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 2);
    link.Activated = false;  // only the owner clears it
    // The last click at 5,5 left the link hovered, so it falls back to frame 1, not 0.
    EXPECT_EQ(link.CurrentFrame(), 1);
}
