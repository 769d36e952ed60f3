// The Guess Now entry: the dotted rows, the cursor, typing, erasing and the
// keys it takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round/GuessNowInputClass.hpp"

using namespace sagerun;

namespace {

class GuessNowInputTest : public testing::Test {
   protected:
    void SetUp() override {
        input.OnInputChange = [this](TGuessNowInput&, bool full) { changes.push_back(full); };
        input.OnSubmit = [this](TGuessNowInput&) { ++submits; };
    }
    void Type(const std::string& letters) {
        for (char c : letters) input.KeyDown(SDLK_a + (c - 'A'));
    }
    TGuessNowInput input;
    std::vector<bool> changes;
    int submits = 0;
};

}  // namespace

TEST_F(GuessNowInputTest, EveryLetterBecomesADotTheRestStays) {
    input.BeginInput("ROCK'N ROLL", "");
    EXPECT_EQ(input.Row(1), "....'. ....");
    EXPECT_EQ(input.Row(2), "");
    EXPECT_EQ(input.CursorRow(), 1);
    EXPECT_EQ(input.CursorPos(), 1);
    input.BeginInput("  '- ", "wild west");  // no slot in row 1
    EXPECT_EQ(input.Row(2), ".... ....");
    EXPECT_EQ(input.CursorRow(), 2);
    EXPECT_EQ(input.CursorPos(), 1);
}

TEST_F(GuessNowInputTest, TypingSkipsWhatIsNotALetterAndOverwritesTheLastSlot) {
    input.BeginInput("ROCK'N", "ROLL");
    Type("ROCKN");
    EXPECT_EQ(input.Row(1), "ROCK'N");
    EXPECT_EQ(input.CursorRow(), 2);
    Type("ROL");
    EXPECT_FALSE(input.InputFull());
    input.KeyDown(SDLK_RETURN);
    EXPECT_EQ(submits, 0);
    Type("L");
    EXPECT_TRUE(input.InputFull());
    EXPECT_TRUE(changes.back());
    Type("X");  // the eleventh letter of ten slots
    EXPECT_EQ(input.Row(2), "ROLX");
    input.KeyDown(SDLK_RETURN);
    EXPECT_EQ(submits, 1);
}

TEST_F(GuessNowInputTest, BackspaceErasesAndJumpsBackToRowOne) {
    input.BeginInput("GO WEST", "NOW");
    Type("GOWEST");
    ASSERT_EQ(input.CursorRow(), 2);
    input.KeyDown(SDLK_BACKSPACE);  // on the first slot of row 2
    EXPECT_EQ(input.Row(1), "GO WES.");
    EXPECT_EQ(input.CursorRow(), 1);
    EXPECT_EQ(input.CursorPos(), 7);
    input.KeyDown(SDLK_BACKSPACE);
    input.KeyDown(SDLK_BACKSPACE);
    EXPECT_EQ(input.Row(1), "GO W...");
    EXPECT_EQ(input.CursorPos(), 5);
    // On the last slot the cursor stays: its letter goes, the cursor too stays.
    Type("ESTNOW");
    ASSERT_EQ(input.CursorRow(), 2);
    ASSERT_EQ(input.CursorPos(), 3);
    input.KeyDown(SDLK_BACKSPACE);
    EXPECT_EQ(input.Row(2), "NO.");
    EXPECT_EQ(input.CursorPos(), 3);
}

// Only the letter keys, Backspace and Enter: not the keypad, nor the
// function keys, whose codes the letters' lower case once matched.
TEST_F(GuessNowInputTest, OnlyLetterKeysBackspaceAndEnterAct) {
    input.BeginInput("AB", "");
    const SDL_Keycode ignored[] = {SDLK_KP_1, SDLK_KP_9, SDLK_KP_MULTIPLY, SDLK_KP_PLUS,
                                   SDLK_F1,   SDLK_F11,  SDLK_1,           SDLK_SPACE,
                                   SDLK_LEFT, SDLK_ESCAPE, SDLK_QUOTE};
    for (SDL_Keycode key : ignored) input.KeyDown(key);
    EXPECT_EQ(input.Row(1), "..");
    EXPECT_TRUE(changes.empty());
    input.KeyDown(SDLK_b);
    EXPECT_EQ(input.Row(1), "B.");
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(GuessNowInputTest, TheCursorBlinks) {
    input.BeginInput("A", "");
    std::string blink;
    for (int i = 0; i < 22; ++i) {
        input.Draw();
        blink += input.CursorShown() ? '1' : '0';
    }
    EXPECT_EQ(blink, "0000001111100000011111");
}
