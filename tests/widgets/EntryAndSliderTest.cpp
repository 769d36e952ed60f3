// The name entry of a new player and the volume slider of the options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/NameInputClass.hpp"
#include "widgets/AudioScrollClass.hpp"

using namespace sagerun;

// Each case feeds its keys one at a time into a fresh input, so nothing carries over. A backspace
// removes the last character ("ab\bc" gives "AC") and does nothing on an empty entry. Punctuation,
// control and non-ASCII bytes are dropped without ending the entry, and keys beyond twelve
// characters are ignored.
TEST(NameInput, TakesLettersDigitsAndSpacesUpToTwelve) {
    struct Case {
        std::string keys;
        std::string entry;
    };
    const std::vector<Case> cases = {
        {"pat", "PAT"},
        {"Jo 7", "JO 7"},
        {"abcdefghijklmn", "ABCDEFGHIJKL"},
        {"ab\bc", "AC"},
        {"\b\ba", "A"},
        {"a-b.c/d'e\x01\xe9", "ABCDE"},
        {"\x1b", ""},
    };
    for (const Case& c : cases) {
        TNameInput input;
        for (char k : c.keys) input.KeyPressed(k);
        EXPECT_EQ(input.Entry(), c.entry) << c.keys;
    }
}

TEST(NameInput, EnterConfirmsAndBlankMeansNothingTyped) {
    TNameInput input;
    int confirmed = 0;
    input.OnEntryConfirmed = [&](TNameInput&) { ++confirmed; };
    EXPECT_TRUE(input.IsBlank());
    input.KeyPressed(' ');
    input.KeyPressed(' ');
    EXPECT_TRUE(input.IsBlank());
    input.KeyPressed(13);
    EXPECT_EQ(confirmed, 1);
    // Spaces count as blank for IsBlank, yet they stay in the entry and Enter still confirms it.
    EXPECT_EQ(input.Entry(), "  ");
    input.KeyPressed('x');
    EXPECT_FALSE(input.IsBlank());
    input.SetEntry("");
    EXPECT_EQ(input.Entry(), "");
}

TEST(NameInput, TheCaretBlinksEveryElevenFrames) {
    TNameInput input;
    std::string shown;
    for (int frame = 1; frame <= 23; ++frame) {
        input.Draw();
        shown += input.CaretOn() ? '|' : '.';
    }
    // The caret starts on and flips during the 11th and 22nd Draw: ten frames on, eleven off, then
    // on again.
    EXPECT_EQ(shown, "||||||||||...........||");
}

TEST(AudioScroll, PositionsStayInRangeAndEveryWriteIsAnnounced) {
    TAudioScroll scroll;
    std::vector<int> announced;
    scroll.OnChange = [&](TAudioScroll& s) { announced.push_back(s.Position()); };
    scroll.SetPosition(0);
    scroll.StepDown();
    scroll.StepUp();
    scroll.SetPosition(99);
    scroll.StepUp();
    // Positions are clamped to 1..7, and a write that changes nothing is still announced:
    // SetPosition(0) and StepDown both report 1.
    EXPECT_EQ(announced, (std::vector<int>{1, 1, 2, 7, 7}));
}

TEST(AudioScroll, VolumeOfEachPosition) {
    TAudioScroll scroll;
    std::vector<int> volumes;
    for (int p = 1; p <= 7; ++p) {
        scroll.SetPosition(p);
        volumes.push_back(scroll.Volume());
    }
    // The volume is position * 100 / 7 rounded to nearest, so position 2 gives 28.57, which
    // becomes 29.
    EXPECT_EQ(volumes, (std::vector<int>{14, 29, 43, 57, 71, 86, 100}));
}
