// The word balloon: its size by the page's lines, its drop and rise, its
// parts, lines and pictures on test sheets; then every page of the shipped
// story drawn with the real art, its lettering inside the balloon.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <climits>

#include "../support/BuiltAssets.hpp"
#include "StoryTestKit.hpp"
#include "gfx/Picture.hpp"
#include "story/NarrationBalloonClass.hpp"
#include "story/NarrationFont.hpp"

using namespace sagerun;
using namespace sagerun::storytest;
using testkit::Drawn;

namespace {

// Decodes the built bytes as the balloon would get them. The folder is listed only when one is
// given, so tests without pictures need none. A failed decode is reported, but the file is still
// returned.
std::shared_ptr<TNarrationFile> Pages(const NarrationBytes& bytes,
                                      const std::filesystem::path& folder = {}) {
    auto f = std::make_shared<TNarrationFile>();
    EXPECT_TRUE(f->Decode(bytes.Data()));
    if (!folder.empty()) f->ListFolder(folder);
    return f;
}

// Every test starts with a hidden balloon at x 100 whose resting place is centred on y 180, so its
// top comes to rest at 180 minus half its height.
class Balloon : public NarrationSheets {
   protected:
    Balloon() {
        b.SetStage(stage);
        b.Left = 100;
        b.MiddleVertRef = 180;
    }
    // Draw itself moves the balloon on, so counting draws counts frames. At least one frame is
    // drawn, even if the phase is already right; -1 means it was not reached in 500. Phase 2 is at
    // rest, 0 is hidden.
    int FramesUntil(int phase) {
        for (int f = 1; f <= 500; ++f) {
            b.Draw();
            if (b.Phase() == phase) return f;
        }
        return -1;
    }
    TNarrationBalloon b;
};

}  // namespace

TEST_F(Balloon, ItsSizeAndReadingTimeFollowThePagesLines) {
    const struct {
        const char* what;
        NarrationBytes page;
        int lines, height, reading;
    } cases[] = {
        {"an empty page", NarrationBytes(), 0, 35, 0},
        {"three lines, the middle one empty", NarrationBytes().Line(1, 1, "Hi!").Line(1, 3, "A#B"),
         3, 86, 2100},
        {"only the last line", NarrationBytes().Line(1, 15, "x"), 15, 290, 1050},
        {"figures and marks are read in no time",
         NarrationBytes().Line(1, 1, "1859").Line(1, 2, "$100!"), 2, 69, 0},
        {"a line of spaces", NarrationBytes().Line(1, 1, "   "), 1, 52, 0},
        {"a lower-case letter is a letter", NarrationBytes().Line(1, 2, "...ok"), 2, 69, 1050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.UseNarrations(Pages(c.page));
        b.SetPage(1);
        EXPECT_EQ(b.LineCount(), c.lines);
        EXPECT_EQ(b.Height(), c.height);
        EXPECT_EQ(b.ReadingTime(), c.reading);
    }
    // A reading time beyond what the timers count is a second.
    b.UseNarrations(Pages(NarrationBytes().Line(1, 1, "a").Line(1, 2, "b")));
    // Two lettered lines are needed here: twice INT_MAX is 4294967294, which no int holds, so the
    // fallback of 1000 applies.
    b.msIntervalPerLine = INT_MAX;
    EXPECT_EQ(b.ReadingTime(), 1000);
}

TEST_F(Balloon, DropsToRestAroundItsMiddleAndRisesOut) {
    b.UseNarrations(Pages(NarrationBytes().Line(4, 1, "Hi!").Line(4, 3, "A#B")));
    b.SetPage(4);
    b.Show();
    EXPECT_EQ(b.Y(), -200);
    // The way is 337 px: 21 steps of 16 reach 136, and the 22nd stops at 137 instead of running on
    // to 152.
    EXPECT_EQ(FramesUntil(2), 22);  // -200 to 137 by 16
    EXPECT_EQ(b.Y(), 180 - 86 / 2);
    EXPECT_EQ(b.X(), 100);
    b.Hide();
    EXPECT_EQ(FramesUntil(0), 22);
    // Clears what the rise left behind, so a mark at the old resting place could only come from
    // the next Draw.
    testkit::Clear(surface);
    b.Draw();
    EXPECT_EQ(At(101, 137), Drawn{}) << "a hidden balloon draws nothing";
}

// Each Drawn pairs a sheet with a frame: sheet 4 holds the balloon's parts, sheet 5 the letters.
// With the top at 137, the three line strips start at 149, 166 and 183 and the bottom part at 200,
// which ends at 223 = 137 + 86.
TEST_F(Balloon, StacksItsPartsAndSetsItsLinesGlyphByGlyph) {
    const struct {
        TMoveDir pointer;
        int bottomFrame;
    } cases[] = {{TMoveDir::mdLeft, 3}, {TMoveDir::mdRight, 2}, {TMoveDir::mdNone, 2}};
    b.UseNarrations(Pages(NarrationBytes().Line(9, 1, "Hi!").Line(9, 3, "A#B")));
    b.SetPage(9);
    for (const auto& c : cases) {
        testkit::Clear(surface);
        b.BalloonPointerDir = c.pointer;
        b.Show();
        ASSERT_EQ(FramesUntil(2), 22);
        const int x = 100, y = 137;
        // One pixel in from the left edge shows the balloon's parts alone, as the lettering starts
        // 15 px in.
        EXPECT_EQ(At(x + 1, y), (Drawn{4, 0}));
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(At(x + 1, y + 12 + (d - 1) * 17), (Drawn{4, 1})) << d;
        EXPECT_EQ(At(x + 1, y + 12 + 3 * 17), (Drawn{4, c.bottomFrame}));
        // "Hi!": H at the margin, i 10 px on, ! 4 px after it.
        EXPECT_EQ(At(x + 15, y + 15), (Drawn{5, NarrationGlyphFrame('H')}));
        EXPECT_EQ(At(x + 25, y + 15), (Drawn{5, NarrationGlyphFrame('i')}));
        EXPECT_EQ(At(x + 29, y + 15), (Drawn{5, NarrationGlyphFrame('!')}));
        // The empty line 2 is a blank line; "A#B" has no glyph for '#'.
        EXPECT_EQ(At(x + 15, y + 15 + 2 * 17), (Drawn{5, NarrationGlyphFrame('A')}));
        // B stands right after the 9 px wide A (15 + 9 = 24), so the missing '#' takes up no room
        // either.
        EXPECT_EQ(At(x + 24, y + 15 + 2 * 17), (Drawn{5, NarrationGlyphFrame('B')}));
        EXPECT_EQ(At(x + 15 + 9 + 14, y + 15 + 2 * 17), (Drawn{4, 1})) << "nothing after the B";
        // Takes the balloon back to its start, so that the next case drops the full way again in
        // 22 frames.
        b.Reset();
    }
}

TEST_F(Balloon, ShowsThePagesPicturesFoundInTheNarrationFolder) {
    const auto dir = TestFolder();
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 200, 10, 10));
    // PNG data under a .jpg name: the picture is shown all the same, so its content and not its
    // extension decides how it is read.
    ASSERT_EQ(IMG_SavePNG(red, (dir / "Badge.jpg").c_str()), 0);
    SDL_FreeSurface(red);
    WriteFile(dir / "Broken.jpg", "not a picture");
    // The three entries try a name in other letter case, a file that is no picture, and a path
    // leading out of the folder.
    b.UseNarrations(Pages(NarrationBytes()
                              .Line(2, 1, "Look!")
                              .Line(2, 4, "Nice.")
                              .Picture(2, 1, "badge.JPG", 40, 33)
                              .Picture(2, 2, "Broken.jpg", 0, 0)
                              .Picture(2, 3, "../Badge.jpg", 60, 33),
                          dir));
    b.SetPage(2);
    b.Show();
    ASSERT_GT(FramesUntil(2), 0);
    const int x = 100, y = b.Y();
    EXPECT_EQ(testkit::PixelAt(surface, x + 40, y + 33), 0xC80A0Au);
    // The last pixel of the second 10 x 10 square: 60 + 9 across and 33 + 9 down.
    EXPECT_EQ(testkit::PixelAt(surface, x + 69, y + 42), 0xC80A0Au)
        << "the base name is all that counts";
    EXPECT_EQ(b.PicturesShown(), 2) << "a picture that does not decode is left out";
    // Another page: its own pictures (none).
    b.SetPage(3);
    b.Draw();
    EXPECT_EQ(b.PicturesShown(), 0);
}

// The real art: every page of the story in its balloon, on both sides.
TEST(BalloonWithItsArt, EveryPagesLetteringStaysInsideTheBalloon) {
    const ImageList& art = testkit::BuiltCatalogue();
    const std::string built =
        ReadFile(std::filesystem::path(SAGERUN_GAME_DIR) / "DATA/NARRATION/Balloon.nar");
    ASSERT_EQ(built.size(), 87600u);
    // The lettering is found by comparing two drawings of a page, one from the story as it is and
    // one from a copy with its text blanked.
    NarrationBytes story{built}, blanks{built};
    TNarrationFile decoded;
    ASSERT_TRUE(decoded.Decode(story.Data()));
    // Each line with text becomes a single space. A line of spaces still counts as a line, so the
    // balloon keeps its height and place and only the letters vanish.
    for (int p = 1; p <= 65; ++p)
        for (int k = 1; k <= 15; ++k)
            if (!decoded.Page(p).Lines[k - 1].empty()) blanks.Line(p, k, " ");

    BackSurface surface{""};
    TStage stage;
    stage.DXDraw = &surface;
    stage.DXImageList = &art;
    const Uint32 ground = 0x00FF00;
    // Draws one page with a new balloon and returns the whole screen with the balloon's top. The
    // surface is wiped once the balloon rests, since the drop leaves its trail there, and one last
    // Draw gives the picture to be measured.
    auto drawn = [&](const NarrationBytes& bytes, int page, TMoveDir pointer) {
        SDL_FillRect(surface.Surface(), nullptr, ground);
        TNarrationBalloon b;
        b.SetStage(stage);
        b.UseNarrations(Pages(bytes));
        b.SetPage(page);
        b.Left = 285;
        b.MiddleVertRef = 180;
        b.BalloonPointerDir = pointer;
        b.Show();
        // 60 frames are enough for any page: even the lowest balloon, an empty one resting at 163,
        // needs only 23 steps of 16 from -200.
        for (int f = 0; f < 60 && b.Phase() != 2; ++f) b.Draw();
        // At rest, drawn on a clean ground.
        SDL_FillRect(surface.Surface(), nullptr, ground);
        b.Draw();
        std::vector<Uint32> pixels(640 * 480);
        for (int yy = 0; yy < 480; ++yy)
            for (int xx = 0; xx < 640; ++xx)
                pixels[yy * 640 + xx] = testkit::PixelAt(surface, xx, yy);
        return std::make_pair(pixels, b.Y());
    };
    for (int p = 1; p <= 65; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        for (TMoveDir pointer : {TMoveDir::mdLeft, TMoveDir::mdRight}) {
            const auto [withText, y] = drawn(story, p, pointer);
            const auto [frameOnly, y2] = drawn(blanks, p, pointer);
            // The drawings are compared pixel by pixel, which means nothing unless both balloons
            // rest at the same height.
            ASSERT_EQ(y, y2);
            int lines = 0;
            for (int k = 1; k <= 15; ++k)
                if (!decoded.Page(p).Lines[k - 1].empty()) lines = k;
            // Worked out from the decoded lines and not taken from Height(), so a wrong height in
            // the balloon shows up as pixels outside.
            const int h = 12 + 17 * lines + 23;
            int ink = 0, outside = 0, strayText = 0;
            for (int yy = 0; yy < 480; ++yy)
                for (int xx = 0; xx < 640; ++xx) {
                    const bool inBalloon = xx >= 285 && xx < 285 + 190 && yy >= y && yy < y + h;
                    // The body is the balloon less a border of 4 px at the left, top and right and
                    // 10 px at the bottom.
                    const bool inBody =
                        xx >= 285 + 4 && xx < 285 + 186 && yy >= y + 4 && yy < y + h - 10;
                    outside += !inBalloon && withText[yy * 640 + xx] != ground;
                    // Where the two drawings differ, a letter was drawn.
                    const bool text = withText[yy * 640 + xx] != frameOnly[yy * 640 + xx];
                    ink += text;
                    strayText += text && !inBody;
                }
            EXPECT_EQ(outside, 0) << "the balloon is 12 + 17n + 23 high";
            EXPECT_EQ(strayText, 0) << "lettering outside the balloon's body";
            // Without this, a page whose text was not drawn at all would pass the stray lettering
            // check.
            EXPECT_GT(ink, 100) << "the lines were drawn";
        }
    }
}
