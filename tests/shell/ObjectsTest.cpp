// Step strings, the delayer, bitmap text, the round background and its shake,
// the menu decorations, typed-text folding and the message box's lines.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RandomSource.hpp"
#include "gfx/BackgroundClass.hpp"
#include "gfx/BackgroundQuakeClass.hpp"
#include "gfx/DelayerClass.hpp"
#include "gfx/GraphicalTextClass.hpp"
#include "gfx/StepString.hpp"
#include "shell/EventRouter.hpp"
#include "shell/MessageBoxes.hpp"
#include "shell/MenuRowdyEyesClass.hpp"

using namespace sagerun;

// The same character gives different frames: FrameFromOne takes one off, so '0' is -1 and '1' is
// frame 0, while FrameFromZero uses the digit as it is. Letters carry on after '9', which makes
// 'A' 9 and 'C' 11 when counted from one.
TEST(StepStrings, FramesCountedFromOneAndFromZero) {
    StepPlayer p{"0111", 0, true};
    std::string fromOne, fromZero;
    for (int i = 0; i < 8; ++i) {
        const char c = p.Step();
        fromOne += std::to_string(FrameFromOne(c)) + " ";
        fromZero += std::to_string(FrameFromZero(c)) + " ";
    }
    EXPECT_EQ(fromOne, "-1 0 0 0 -1 0 0 0 ");
    EXPECT_EQ(fromZero, "0 1 1 1 0 1 1 1 ");
    EXPECT_EQ(FrameFromOne('A'), 9);
    EXPECT_EQ(FrameFromOne('C'), 11);
}

TEST(StepStrings, OneShotHoldsItsLastStep) {
    StepPlayer p{"12345", 0, false};
    std::string shown;
    for (int i = 0; i < 8; ++i) shown += p.Step();
    EXPECT_EQ(shown, "12345555");
    EXPECT_TRUE(p.AtEnd());
}

TEST(Delayer, TriggersOnceInTheTenthTick) {
    TDelayer d;
    d.DelayTime = 300;
    int fired = 0, firedAt = 0, tick = 0;
    d.OnTrigger = [&](TDelayer&) {
        ++fired;
        firedAt = tick;
    };
    d.Start();
    // A tick counts 33 ms: nine make 297, still short of 300, and the tenth makes 330 and fires.
    // The other twenty must not fire again.
    for (tick = 1; tick <= 30; ++tick) d.Tick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, 10);
    EXPECT_FALSE(d.Running());

    // A second Start counts from zero: nine ticks reach 297 ms again, and Stop then drops the
    // delay. Time left over from the first run would have raised fired to 2.
    d.Start();
    for (int i = 0; i < 9; ++i) d.Tick();
    d.Stop();
    for (int i = 0; i < 30; ++i) d.Tick();
    EXPECT_EQ(fired, 1);
}

TEST(Delayer, NewDelayTimeWhileRunningKeepsTheElapsedTime) {
    TDelayer d;
    d.DelayTime = 1000;
    int fired = 0;
    d.OnTrigger = [&](TDelayer&) { ++fired; };
    d.Start();
    for (int i = 0; i < 5; ++i) d.Tick();  // 165 ms
    // The limit is compared with the time already elapsed, so the five earlier ticks still count.
    // Had the change restarted the delay, the seventh tick would stand at 66 ms and not fire.
    d.DelayTime = 200;
    d.Tick();  // 198
    EXPECT_EQ(fired, 0);
    d.Tick();  // 231
    EXPECT_EQ(fired, 1);
}

TEST(GraphicalText, WidthsAndKerning) {
    struct Case {
        const char* text;
        int width;
    };
    // Widths add up glyph by glyph, less 2 pixels for each kerned pair: WAY is 14 + 11 + 11 with
    // both WA and AY pulled in. Characters without a glyph, such as lower-case letters and the
    // comma, add nothing.
    const Case cases[] = {
        {"A", 11},      {"AV", 11 + 12 - 2}, {"VA", 12 + 11 - 2}, {"AB", 19},
        {"TO", 11 + 12 - 2}, {"1999", 6 + 9 + 9 + 9}, {"a,b", 0}, {"[&'.]", 6 + 11 + 3 + 4 + 5},
        {"WAY", 14 + 11 + 11 - 2 - 2},
    };
    for (const auto& c : cases) EXPECT_EQ(TGraphicalText::TextWidth(c.text), c.width) << c.text;
    EXPECT_EQ(TGraphicalText::GlyphFrame('Z'), 25);
    EXPECT_EQ(TGraphicalText::GlyphFrame('0'), 26);
    EXPECT_EQ(TGraphicalText::GlyphFrame('.'), 44);
    EXPECT_EQ(TGraphicalText::GlyphFrame('a'), -1);
}

TEST(GraphicalText, LongTextIsCutWithTwoDots) {
    TGraphicalText t;
    t.SetText("US STATES AND CAPITAL CITIES OF THE WEST");
    const std::string shown = t.Text();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    const std::string kept = shown.substr(0, shown.size() - 2);
    // Only the part before the dots is held under 230 pixels; the shown text may pass 230, but by
    // less than the dots' own width.
    EXPECT_LT(TGraphicalText::TextWidth(kept), 230);
    EXPECT_LT(TGraphicalText::TextWidth(shown), 230 + TGraphicalText::TextWidth(".."));

    t.SetText("SHORT");
    EXPECT_EQ(t.Text(), "SHORT");
    // Zero switches the limit off instead of cutting everything.
    t.MaxPixelLength = 0;
    t.SetText(std::string(100, 'W'));
    EXPECT_EQ(t.Text().size(), 100u);
}

TEST(GraphicalText, SlideStartsOnlyWhenTheTextChanges) {
    TGraphicalText t;
    t.MoveWhenTextChanges = true;
    int starts = 0;
    t.OnStartMove = [&](TGraphicalText&) { ++starts; };
    t.SetText("ANIMALS");
    t.SetText("ANIMALS");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(t.SlideOffset(), 150);
    int frames = 0;
    // The loop ends only because Draw moves the slide on; 150 pixels in 22 draws is a little under
    // 7 a draw.
    while (t.SlideOffset() > 0) {
        t.Draw();  // no surface: advances only
        ++frames;
    }
    EXPECT_EQ(frames, 22);
    // Clearing the text is a change too, but it starts no slide.
    t.SetText("");
    EXPECT_EQ(starts, 1);
}

TEST(GraphicalText, RightJustifiedEndsAtRight) {
    TGraphicalText t;
    t.SetText("BIRDS");
    t.Right = 600;
    // Left is worked out in Draw from Right and the text's width, so it is read only afterwards.
    t.Draw();
    EXPECT_EQ(t.Left, 600 - TGraphicalText::TextWidth("BIRDS"));
}

TEST(BackgroundQuake, ShakesTwentyFiveFramesThenRests) {
    RandomSource random(7);
    TBackgroundQuake q(random);
    q.Start();
    std::set<std::pair<int, int>> offsets;
    for (int frame = 1; frame <= 25; ++frame) {
        q.Step();
        EXPECT_TRUE(q.Shaking) << frame;
        EXPECT_GE(q.OffsetX, -3);
        EXPECT_LE(q.OffsetX, 4);
        EXPECT_GE(q.OffsetY, -3);
        EXPECT_LE(q.OffsetY, 4);
        offsets.insert({q.OffsetX, q.OffsetY});
    }
    // The set drops repeated pairs, so more than five entries show that the offset moves about and
    // isn't one value held for 25 frames.
    EXPECT_GT(offsets.size(), 5u);
    q.Step();
    EXPECT_FALSE(q.Shaking);
    EXPECT_EQ(q.OffsetX, 0);
    EXPECT_EQ(q.OffsetY, 0);
}

TEST(Background, PictureFollowsKindAndDarkMine) {
    struct Case {
        TBackgroundKind kind;
        bool dark;
        const char* file;
    };
    const Case cases[] = {
        {TBackgroundKind::bgMine, true, "BGMineDark.dat"},
        {TBackgroundKind::bgMine, false, "BGMine.dat"},
        {TBackgroundKind::bgVillage, true, "BGVillage.dat"},
        {TBackgroundKind::bgLostTown, false, "BGLostTown.dat"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(TBackground::PictureName(c.kind, c.dark), c.file);
}

TEST(Background, KindLoadsThePictureAndRaisesChange) {
    TBackground b;
    b.DataDir = std::filesystem::path(SAGERUN_GAME_DIR) / "DATA";
    int changes = 0;
    b.OnChange = [&](TBackground&) { ++changes; };
    b.SetMineDark(true);  // only the mine goes dark
    b.SetKind(TBackgroundKind::bgVillage);
    EXPECT_EQ(b.CurrentPicture().FileName(), "BGVillage.dat");
    b.SetKind(TBackgroundKind::bgMine);
    EXPECT_EQ(b.CurrentPicture().FileName(), "BGMineDark.dat");
    b.SetMineDark(false);
    EXPECT_EQ(b.CurrentPicture().FileName(), "BGMine.dat");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(b.CurrentPicture().Width(), 608);
    EXPECT_EQ(b.CurrentPicture().Height(), 335);
}

TEST(MenuEyes, BlinkOnceThenTwice) {
    TMenuRowdyEyes eyes;  // no surface: the frames are read, not drawn
    std::string seq;
    for (int i = 0; i < 151; ++i) {
        eyes.Draw();
        // Frames are written from '1', so 3322 stands for frames 2, 2, 1, 1. Character 0 is step
        // 51, which puts step 95 at index 44.
        seq += char('1' + eyes.CurrentFrame());
    }
    // First step shown is step 51; steps 95..98 are the first blink.
    EXPECT_EQ(seq.substr(95 - 51, 4), "3322");
    EXPECT_EQ(eyes.Position(), 50);
}

// Input is UTF-8, so é arrives as the two bytes C3 A9. Case is kept; a character with no base
// letter, and a lead byte without its follower, fold to nothing.
TEST(TypedText, AccentsFoldToTheirBaseLetter) {
    struct Case {
        const char* typed;
        const char* chars;
    };
    const Case cases[] = {
        {"a", "a"},       {"Z", "Z"},         {"\xC3\xA9", "e"},  // é
        {"\xC3\x89", "E"}, {"\xC3\xB1", "n"}, {"\xC5\x81", "L"},  // ñ, Ł
        {"\xE2\x82\xAC", ""},                                    // €
        {"\xC3\x97", ""},                                        // ×
        {"\xC3", ""},                                            // cut sequence
        {"1 ?", "1 ?"},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldTypedText(c.typed), c.chars) << c.typed;
}

TEST(MessageBox, LongLinesBreakAtSpacesAndLongWordsStayWhole) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"short one", "short one"},
        {"aaa bbb ccc ddd", "aaa bbb\nccc ddd"},
        {"aaa bbb\n\nccc", "aaa bbb\n\nccc"},
        {"x /a/very/long/path/name y", "x\n/a/very/long/path/name\ny"},
        {"aaaa bbbb", "aaaa bbbb"},
    };
    // The limit of 9 is inclusive: "aaaa bbbb" is exactly 9 long and stays on one line. A break
    // replaces the space, line breaks already in the text are kept, and the 22-character path
    // overflows on a line of its own.
    for (const Case& c : cases) EXPECT_EQ(WrapForBox(c.text, 9), c.shown) << c.text;
}
