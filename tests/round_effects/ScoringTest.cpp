// The round's scoring displays: bottle points rising and fading, combo
// praise in alternating slots, and the counting number display.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsTestKit.hpp"
#include "round/BottleScoreClass.hpp"
#include "round/ComboInfoClass.hpp"
#include "round/ScoreClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

// ---- bottle score ---------------------------------------------------------

namespace {

// Bottle score tests read two things: the slot of a cell, for position, alpha and points, and the
// news list, which gets one entry for each reported score, such as "E1" for an E worth one point.
// The random source is declared before the score because the score is constructed from it.
class BottleScoreTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"BottleScore", 3, 16, 17}});
        score.DXDraw = &surface;
        score.DXImageList = images.get();
        score.OnNewScore = [this](TBottleScore&, int points, char letter) {
            news.push_back(std::string(1, letter) + std::to_string(points));
        };
    }
    std::unique_ptr<ImageList> images;
    RandomSource random{11};
    TBottleScore score{random};
    std::vector<std::string> news;
};

}  // namespace

TEST(LetterPoints, VowelsOneRareLettersThreeOthersTwo) {
    // The three strings hold 5, 9 and 12 letters and together cover the alphabet once, so a letter
    // moved to another group must leave its old string.
    const std::string one = "AEIOU", three = "FJKQVWXYZ", two = "BCDGHLMNPRST";
    for (char c : one) EXPECT_EQ(TBottleScore::LetterPoints(c), 1) << c;
    for (char c : three) EXPECT_EQ(TBottleScore::LetterPoints(c), 3) << c;
    for (char c : two) EXPECT_EQ(TBottleScore::LetterPoints(c), 2) << c;
    EXPECT_EQ(TBottleScore::LetterPoints('z'), 3) << "upper-cased first";
    EXPECT_EQ(TBottleScore::LetterPoints('r'), 2);
    // Characters that are not letters still count one point instead of zero.
    for (char c : std::string("'- 0#")) EXPECT_EQ(TBottleScore::LetterPoints(c), 1) << c;
}

TEST_F(BottleScoreTest, ScoreStartsAtItsCellAndReportsItsPoints) {
    struct Case {
        int row, pos;
        char letter;
        // Cells are 21 pixels apart and counted from 1, so position 16 gives 16 * 21 + 190 + 2 =
        // 528. The rows start from 55 and 119.
        int x, baseY, points;
    } cases[] = {
        {1, 1, 'E', 1 * 21 + 190 + 2, 55 + 18, 1},
        {2, 16, 'R', 16 * 21 + 190 + 2, 119 + 18, 2},
        {1, 8, 'Z', 8 * 21 + 190 + 2, 55 + 18, 3},
    };
    for (const auto& c : cases) {
        score.ShowBottleScore(c.row, c.pos, c.letter);
        const auto& slot = score.Slot(c.row, c.pos);
        EXPECT_TRUE(slot.Active);
        EXPECT_EQ(slot.X, c.x);
        // The starting height varies by 0 to 7 pixels, so a range is checked here, not one value.
        EXPECT_GE(slot.Y, c.baseY);
        EXPECT_LE(slot.Y, c.baseY + 7);
        EXPECT_EQ(slot.Points, c.points);
        EXPECT_EQ(slot.Alpha, 255);
    }
    EXPECT_EQ(news, (std::vector<std::string>{"E1", "R2", "Z3"}));
    // Row 3 and position 17 are each one past the end: the shelf has rows 1 and 2 and positions 1
    // to 16. Neither call may add to the news.
    score.ShowBottleScore(3, 1, 'A');
    score.ShowBottleScore(1, 17, 'A');
    EXPECT_EQ(news.size(), 3u) << "cells outside the shelf are ignored";
}

TEST_F(BottleScoreTest, ScoreRisesAndFadesUntilBelowTheMinimum) {
    score.ShowBottleScore(1, 5, 'K');
    // The start height has to be read before the first draw, because it is random and every later
    // height is measured from it.
    const int x = score.Slot(1, 5).X, y0 = score.Slot(1, 5).Y;
    int frames = 0;
    while (score.Slot(1, 5).Active && frames < 100) {
        Clear(surface);
        score.Draw();
        ++frames;
        // In the draw that switches the slot off nothing is painted, so the pixel checks below
        // must be skipped for it.
        if (!score.Slot(1, 5).Active) break;
        // Alpha drops before the picture is drawn: the first draw already uses 247, and the last
        // visible one, the 21st, uses 87.
        const int alpha = 255 - 8 * frames;
        EXPECT_EQ(score.Slot(1, 5).Alpha, alpha);
        EXPECT_EQ(score.Slot(1, 5).Y, y0 - frames);
        // Pattern points - 1, stretched into 16 x 17, blended.
        EXPECT_EQ(PixelAt(surface, x, y0 - frames), BlendedOnBlack(surface, 1, 2, alpha));
        EXPECT_EQ(PixelAt(surface, x + 15, y0 - frames + 16), BlendedOnBlack(surface, 1, 2, alpha));
        // The picture is 16 wide, so column 16 is the first one outside it.
        EXPECT_EQ(PixelAt(surface, x + 16, y0 - frames), 0u);
    }
    // 255 - 8 * 22 = 79 is below 80: off in the 22nd frame, not drawn there.
    EXPECT_EQ(frames, 22);
    // The alpha stops at the minimum of 80 and does not keep the 79 that ended the fade.
    EXPECT_EQ(score.Slot(1, 5).Alpha, 80);
    EXPECT_EQ(PixelAt(surface, x, y0 - 22), 0u);
}

TEST_F(BottleScoreTest, ClearScoresSwitchesEverySlotOff) {
    score.ShowBottleScore(1, 1, 'A');
    score.ShowBottleScore(2, 3, 'B');
    EXPECT_EQ(score.ActiveCount(), 2);
    score.ClearScores();
    EXPECT_EQ(score.ActiveCount(), 0);
}

// ---- combo praise -----------------------------------------------------------

TEST(ComboInfo, PraiseTextByHitsInARow) {
    // The index is the number of hits in a row: praise starts at 3 and changes at 5, 7 and 10,
    // after which it stays at text 4.
    const int expected[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int hits = 0; hits <= 12; ++hits)
        EXPECT_EQ(TComboInfo::TextForHits(hits), expected[hits]) << hits;
}

TEST(ComboInfo, TextsUseTheTwoSlotsInTurn) {
    // h: hit, m: miss; expected: what each pick shows ("-": nothing, else
    // slot and text).
    struct Case {
        // Silent picks do not use up a slot: in "hhmhhh" the miss restarts the count, and the text
        // at the sixth pick still goes to slot 1.
        const char* picks;
        std::vector<std::string> shown;
    } cases[] = {
        {"hhh", {"-", "-", "1:1"}},
        {"hhhh", {"-", "-", "1:1", "2:1"}},
        {"hhmhhh", {"-", "-", "-", "-", "-", "1:1"}},
        {"hhhhhhh", {"-", "-", "1:1", "2:1", "1:2", "2:2", "1:3"}},
    };
    for (const auto& c : cases) {
        TComboInfo combo;  // the ordinary bar's shelf: slots at (153, 113) and (504, 129)
        std::vector<std::string> shown;
        for (const char* p = c.picks; *p; ++p) {
            // Both slots are copied and the next slot is asked for before the pick, since a hit
            // that shows a text changes them.
            const TComboInfo::TComboSlot before1 = combo.Slot(1), before2 = combo.Slot(2);
            const int next = combo.NextSlot();
            if (*p == 'h')
                combo.ComboHit();
            else
                combo.ComboBreak();
            const auto& after = combo.Slot(next);
            const auto& before = next == 1 ? before1 : before2;
            // A text counts as new if the slot's kind or alpha changed. Nothing is drawn between
            // picks, so alpha stays at 255, and a case must not give one slot the same text twice
            // running.
            if (after.Kind != 0 && (before.Kind != after.Kind || before.Alpha != after.Alpha)) {
                shown.push_back(std::to_string(next) + ":" + std::to_string(after.Kind));
                EXPECT_EQ(after.X, next == 1 ? 153 : 504);
                EXPECT_EQ(after.Y, next == 1 ? 113 : 129);
                EXPECT_EQ(after.Alpha, 255);
            } else {
                shown.push_back("-");
            }
        }
        EXPECT_EQ(shown, c.shown) << c.picks;
    }
}

namespace {
class ComboDrawTest : public SurfaceTest {};
}  // namespace

TEST_F(ComboDrawTest, TextRisesFadesAndIsDrawnOnceMoreInvisibly) {
    auto list = MakeCatalogue({{"ComboTexts", 4, 82, 14}});
    TComboInfo combo;
    TStage stage;
    stage.DXDraw = &surface;
    stage.DXImageList = list.get();
    stage.Shelf = TShelf{137, 100, 206, 21};  // slot 1 at (100, 200)
    // The slots take their places from the stage's shelf, so this has to come before the hits that
    // fill them.
    combo.SetStage(stage);
    // Three hits are the fewest that bring up a text, here text 1, which is pattern 0 of the
    // sheet.
    for (int i = 0; i < 3; ++i) combo.ComboHit();
    int frames = 0;
    while (combo.Slot(1).Kind != 0 && frames < 100) {
        Clear(surface);
        combo.Draw();
        ++frames;
        if (combo.Slot(1).Kind == 0) break;
        // The text moves and fades before it is drawn, so the first draw shows it at y 199 with
        // alpha 251.
        const int alpha = 255 - 4 * frames;
        EXPECT_EQ(combo.Slot(1).Y, 200 - frames);
        EXPECT_EQ(PixelAt(surface, 100, 200 - frames), BlendedOnBlack(surface, 1, 0, alpha));
        EXPECT_EQ(PixelAt(surface, 181, 200 - frames + 13), BlendedOnBlack(surface, 1, 0, alpha));
    }
    // 255 - 4 * 44 = 79 <= 80: off in the 44th frame, drawn at alpha 0 there.
    EXPECT_EQ(frames, 44);
    // The height still moves on in the draw that switches the text off, so it ends at 156.
    EXPECT_EQ(combo.Slot(1).Y, 200 - 44);
    EXPECT_EQ(PixelAt(surface, 100, 200 - 44), 0u);
}

TEST(ComboInfo, ClearComboSwitchesTheTextsOffAndRestartsTheCount) {
    TComboInfo combo;
    // Four hits fill both slots, so the clearing is checked on each of them.
    for (int i = 0; i < 4; ++i) combo.ComboHit();
    combo.ClearCombo();
    EXPECT_EQ(combo.Hits(), 0);
    EXPECT_EQ(combo.Slot(1).Kind, 0);
    EXPECT_EQ(combo.Slot(2).Kind, 0);
    combo.ComboHit();
    combo.ComboHit();
    // Had the count gone on from 4, these would be hits five and six and would show text 2.
    EXPECT_EQ(combo.Slot(1).Kind + combo.Slot(2).Kind, 0);
}

// ---- number display -----------------------------------------------------------

namespace {

// The display has no separate update step: Draw moves the value one increment and then shows it.
// Tests therefore count time in draws, and syncs counts how often the target event was raised.
class ScoreTest : public SurfaceTest {
   protected:
    void SetUp() override {
        images = MakeCatalogue({{"Digits", 11, 15, 23}});
        score.DXDraw = &surface;
        score.DXImageList = images.get();
        score.SFXPlayer = &sfx;
        score.ImageName = "Digits";
        score.OnSyncedToTargetValue = [this](TScore&) { ++syncs; };
    }
    std::vector<int> Count(int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            score.Draw();
            shown.push_back(score.Value());
        }
        return shown;
    }
    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TScore score;
    int syncs = 0;
};

}  // namespace

TEST_F(ScoreTest, CountsByIncrementWithoutPassingTheTarget) {
    struct Case {
        int from, to, increment;
        // The last step is cut short at the target: 0 to 7 by 3 goes 3, 6, 7. A count that starts
        // at its target still raises the event, in the first draw.
        std::vector<int> shown;
        int syncFrame;  // 1-based frame of the event
    } cases[] = {
        {0, 7, 3, {3, 6, 7, 7}, 3},
        {10, 4, 2, {8, 6, 4, 4}, 3},
        {5, -3, 2, {3, 1, 0, 0}, 3},  // targets below 0 count to 0
        {0, 2500, 1000, {1000, 2000, 2500, 2500}, 3},
        {4, 4, 2, {4, 4, 4, 4}, 1},
    };
    for (const auto& c : cases) {
        syncs = 0;
        score.Increment = c.increment;
        // All cases share one display, so the start value is set anew, which raises no event by
        // itself.
        score.SetValueNow(c.from);
        score.CountTo(c.to);
        std::vector<int> shown;
        int syncFrame = 0;
        for (int i = 1; i <= 4; ++i) {
            score.Draw();
            shown.push_back(score.Value());
            if (syncs == 1 && syncFrame == 0) syncFrame = i;
        }
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
        EXPECT_EQ(syncFrame, c.syncFrame) << c.from << " -> " << c.to;
        // The fourth draw comes after the target was reached in every case and must not raise the
        // event again.
        EXPECT_EQ(syncs, 1) << "once per CountTo";
    }
}

TEST_F(ScoreTest, SetValueNowAndSkipToTarget) {
    score.SetValueNow(50);
    EXPECT_EQ(Count(2), (std::vector<int>{50, 50}));
    EXPECT_EQ(syncs, 0) << "no CountTo, no event";
    score.CountTo(500);
    score.SkipToTarget();
    EXPECT_EQ(score.Value(), 500);
    score.Draw();
    EXPECT_EQ(syncs, 1);
    score.ClearValue();
    EXPECT_EQ(score.Value(), 0);
    EXPECT_EQ(score.Target(), 0);
}

TEST_F(ScoreTest, TicksEveryOtherFrameWhileCounting) {
    score.PlayTickSound = true;
    score.Increment = 1;
    score.CountTo(6);
    Count(10);
    // The value is 1 to 5 after the first five draws; the sixth arrives at 6 and is silent
    // although it is an even one.
    EXPECT_EQ(sfx.Count("play Tik"), 2) << "frames 2 and 4 of the five still counting";
    score.PlayTickSound = false;
    score.CountTo(20);
    // From 6 to 20 takes 14 draws, so this covers the whole count with the sound off.
    Count(20);
    EXPECT_EQ(sfx.Count("play Tik"), 2);
}

TEST_F(ScoreTest, InvisibleDisplayNeitherCountsNorDraws) {
    score.Visible = false;
    score.CountTo(10);
    Count(5);
    EXPECT_EQ(score.Value(), 0);
    EXPECT_EQ(syncs, 0);
}

TEST_F(ScoreTest, DigitsAreCentredWithinTheirPlacesHalvesToEven) {
    struct Case {
        int digits, width;
        bool centred;
        int value;
        // Centred numbers start at (Digits - length) * NumberWidth / 2, rounded half to even,
        // minus 3: 42 in five places gives 22.5, then 22, then 19. Left-aligned ones start at 0
        // without the 3. A number longer than its places gets a negative start.
        int firstX;  // relative to Left
    } cases[] = {
        {5, 15, true, 42, 19},                          // 45 / 2 = 22.5 -> 22, minus 3
        {5, 15, true, 7, 27},                           // 60 / 2 = 30
        {5, 15, true, 12345, -3}, {2, 15, true, 5, 5},  // 7.5 -> 8
        {2, 15, true, 123, -11},                        // -7.5 -> -8
        {2, 16, false, 42, 0},    {5, 15, false, 7, 0},
    };
    for (const auto& c : cases) {
        score.Left = 300;
        score.Top = 100;
        score.Digits = c.digits;
        score.NumberWidth = c.width;
        score.CenterAlign = c.centred;
        score.SetValueNow(c.value);
        Clear(surface);
        score.Draw();
        const std::string text = std::to_string(c.value);
        for (std::size_t k = 0; k < text.size(); ++k) {
            // Digits are set NumberWidth apart, not by the picture's own width of 15, which the
            // case with 16 tells apart.
            const int x = 300 + c.firstX + int(k) * c.width;
            EXPECT_EQ(DrawnAt(surface, x + 1, 101), (Drawn{1, text[k] - '0'}))
                << c.value << " digit " << k;
        }
    }
}
