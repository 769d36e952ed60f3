// The letter keyboard: typed and clicked picks, refused keys, the cool-down,
// the disabled keyboard and the key pictures.

#include <gtest/gtest.h>

#include <string>

#include "RoundTestKit.hpp"
#include "round/KeyboardClass.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;

namespace {

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        keyboard.OnNewKey = [this](TKeyboard&, char c) { picks += c; };
    }

    // A little input script: '.' a frame, '^' the mouse button released,
    // '@X' a click in the middle of the key of X, anything else typed.
    void Play(const std::string& script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            const char c = script[i];
            if (c == '.') {
                keyboard.Draw();
            } else if (c == '^') {
                keyboard.ReleaseKeys();
            } else if (c == '@' && i + 1 < script.size()) {
                const SDL_Point k = TKeyboard::KeyPosition(script[++i] - 'A' + 1);
                keyboard.PressAt(k.x + 16, k.y + 15);
            } else {
                keyboard.TypeKey(c);
            }
        }
    }

    TKeyboard keyboard;
    std::string picks;
};

struct InputCase {
    const char* script;
    const char* picks;
};

TEST_F(KeyboardTest, PicksAcceptedFromTypingAndClicks) {
    const InputCase cases[] = {
        {".a", "A"},          // lower case picks the capital
        {".Q", "Q"},
        {".a.a", "A"},        // the second press finds the key used
        {".ab", "A"},         // two keys within one frame: only the first counts
        {".a.b", "AB"},
        {"a", ""},            // no frame drawn yet: the cool-down has not run out
        {".1.a", "A"},        // not a letter: never a pick
        {". .#.'.-.a", "A"},
        {".\xC4.a", "A"},     // a byte outside ASCII
        {".@A.@B", "AB"},
        {".@A.@A", "A"},      // the key is held down: nothing fires again
        {".@A.a", "A"},       // typing a key that is still held down does not pick it again
        {".@A.^.a", "A"},
        {".a.@A", "A"},       // clicking a used key fires nothing
        {".@A@B", "A"},       // two clicks within one frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("script \"") + c.script + "\"");
        keyboard = TKeyboard();
        keyboard.OnNewKey = [this](TKeyboard&, char k) { picks += k; };
        picks.clear();
        Play(c.script);
        EXPECT_EQ(picks, c.picks);
    }
}

TEST_F(KeyboardTest, ClickedKeysHoldTheirPressedPictureUntilRelease) {
    Play(".b.@A.@B");
    EXPECT_EQ(picks, "BA");
    EXPECT_EQ(keyboard.KeyState('A'), TKeyboard::ksPressed);
    EXPECT_EQ(keyboard.KeyState('B'), TKeyboard::ksPressedUsed);
    keyboard.ReleaseKeys();
    EXPECT_EQ(keyboard.KeyState('A'), TKeyboard::ksUsed);
    EXPECT_EQ(keyboard.KeyState('B'), TKeyboard::ksUsed);
    EXPECT_EQ(keyboard.FreeKeys(), "CDEFGHIJKLMNOPQRSTUVWXYZ");
}

struct HitCase {
    SDL_Point at;
    char key;  // '\0': none
};

TEST_F(KeyboardTest, KeyRectanglesIncludeTheirEdgesAndTheEarlierLetterWins) {
    const HitCase cases[] = {
        {{238, 380}, 'A'},  // on the border between A and B
        {{239, 380}, 'B'},
        {{206, 380}, 'A'},  {{205, 380}, '\0'}, {{206, 410}, 'A'}, {{206, 411}, '\0'},
        {{482, 441}, 'Z'},  {{450, 442}, 'Y'},  // a point on Y's right edge and inside Z
        {{600, 300}, '\0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        const int idx = keyboard.KeyAt(c.at.x, c.at.y);
        EXPECT_EQ(idx == 0 ? '\0' : char('A' + idx - 1), c.key);
    }
    Play(".");
    keyboard.PressAt(238, 380);
    EXPECT_EQ(picks, "A");
}

TEST_F(KeyboardTest, AMissedClickStillSpendsTheFrame) {
    Play(".");
    keyboard.PressAt(10, 10);
    keyboard.TypeKey('a');
    EXPECT_EQ(picks, "");
}

TEST_F(KeyboardTest, ADisabledKeyboardTakesNoInputAndShowsNoHover) {
    Play(".");
    keyboard.Enabled = false;
    bool hand = false;
    keyboard.OnHandCursor = [&](TKeyboard&) { hand = true; };
    keyboard.HoverAt(240, 390);
    EXPECT_TRUE(keyboard.OverKey());
    EXPECT_EQ(keyboard.HoveredKey(), 0);
    EXPECT_FALSE(hand);
    Play(".a.@B.");
    EXPECT_EQ(picks, "");
    EXPECT_EQ(keyboard.KeyState('B'), TKeyboard::ksFree);

    keyboard.Enabled = true;
    keyboard.HoverAt(240, 390);
    EXPECT_EQ(keyboard.HoveredKey(), 2);
    EXPECT_TRUE(hand);
    keyboard.HoverAt(10, 10);
    EXPECT_FALSE(keyboard.OverKey());
    EXPECT_EQ(keyboard.HoveredKey(), 0);
}

TEST_F(KeyboardTest, KeysMarkedByTheRoundTurnUsedWithoutAPick) {
    keyboard.MarkKeyUsed('e');
    keyboard.MarkKeysUsed("x-Q 7");
    keyboard.MarkKeyUsed('#');
    EXPECT_EQ(keyboard.FreeKeys(), "ABCDFGHIJKLMNOPRSTUVWYZ");
    Play(".e.x.q");
    EXPECT_EQ(picks, "");
    keyboard.ResetKeys();
    EXPECT_EQ(keyboard.FreeKeys().size(), 26u);
}

// ---- drawing ----------------------------------------------------------

TEST_F(KeyboardTest, EachKeyShowsThePictureOfItsState) {
    SDL_Init(SDL_INIT_VIDEO);
    BackSurface surface("");
    auto art = MakeCatalogue({{"Keys", 130}, {"KeyboardDisabled", 1}});
    keyboard.DXDraw = &surface;
    keyboard.DXImageList = art.get();
    auto shown = [&](char letter) {
        const SDL_Point k = TKeyboard::KeyPosition(letter - 'A' + 1);
        return DrawnAt(surface, k.x + 1, k.y + 1);
    };

    Play(".c.@D.@C");   // C used by typing, D pressed, C clicked again: pressed-used
    keyboard.HoverAt(TKeyboard::KeyPosition(5).x + 3, TKeyboard::KeyPosition(5).y + 3);  // E
    keyboard.Draw();
    EXPECT_EQ(shown('A'), (Drawn{1, 0}));             // free
    EXPECT_EQ(shown('E'), (Drawn{1, 26 + 4}));        // hovered
    EXPECT_EQ(shown('D'), (Drawn{1, 3 * 26 + 3}));    // pressed
    EXPECT_EQ(shown('C'), (Drawn{1, 4 * 26 + 2}));    // pressed-used
    keyboard.ReleaseKeys();
    keyboard.Draw();
    EXPECT_EQ(shown('C'), (Drawn{1, 2 * 26 + 2}));    // used
    EXPECT_EQ(shown('Z'), (Drawn{1, 25}));
    EXPECT_EQ(DrawnAt(surface, keyboard.Left + 141, keyboard.Top + 16), Drawn{});

    keyboard.Enabled = false;
    keyboard.Draw();
    EXPECT_EQ(DrawnAt(surface, keyboard.Left + 141, keyboard.Top + 16), (Drawn{2, 0}));
    EXPECT_EQ(shown('E'), (Drawn{1, 4}));  // no highlight while disabled
}

}  // namespace
