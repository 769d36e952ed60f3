// The narration compiler (tools/narrc.py) against the game's reader: the
// story the build ships, a page written to the byte, and the sources it must
// refuse.

#include <gtest/gtest.h>

#include "StoryTestKit.hpp"
#include "story/NarrationFile.hpp"
#include "story/NarrationFont.hpp"

using namespace sagerun;
using namespace sagerun::storytest;

namespace {

// What a balloon holds: the art's 190 px less the text's 15 px margin each side.
constexpr int kTextWidth = 190 - 2 * 15;

// Decode's result is tested with EXPECT because gtest's ASSERT macros can only stand in functions
// that return void. A refused file is therefore recorded as a failure, and the caller still goes
// on with the object it gets.
TNarrationFile Decoded(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    TNarrationFile f;
    EXPECT_TRUE(f.Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    return f;
}

}  // namespace

TEST(NarrationCompiler, TheShippedStoryFillsTheCareersPagesAndFitsItsBalloons) {
    const auto dir = TestFolder();
    // The output path comes first and the sources follow it; the runs below put their options
    // before both.
    std::vector<std::string> args{(dir / "Balloon.nar").string()};
    for (const auto& s : StorySources()) args.push_back(s);
    const NarrcRun run = Narrc(args);
    ASSERT_EQ(run.Status, 0) << run.Output;
    const std::string bytes = ReadFile(dir / "Balloon.nar");
    // 100 pages of 876 bytes each. A wrong size stops the test here, before the decoding below
    // could add failures that merely follow from it.
    ASSERT_EQ(bytes.size(), 87600u);
    // The build put the same file into the game folder.
    EXPECT_EQ(ReadFile(std::filesystem::path(SAGERUN_GAME_DIR) / "DATA/NARRATION/Balloon.nar"),
              bytes);

    const TNarrationFile file = Decoded(dir / "Balloon.nar");
    for (int p = 1; p <= TNarrationFile::kPages; ++p) {
        const TNarrationPage& page = file.Page(p);
        int lines = 0;
        for (const std::string& line : page.Lines) {
            // Adds 1 for a line with text and 0 for an empty one, so blank lines between sentences
            // don't help a page reach the two lines asked for below.
            lines += !line.empty();
            EXPECT_LE(NarrationTextWidth(line), kTextWidth) << "page " << p << ": " << line;
            for (char c : line)
                EXPECT_GE(NarrationGlyphFrame(c), 0) << "page " << p << ": " << line;
        }
        // Pages 1 to 65 need text and pages 66 to 100 must have none, so a career that grows past
        // page 65 has to move this bound too.
        if (p <= 65)
            EXPECT_GE(lines, 2) << "page " << p << " is told by the career";
        else
            EXPECT_EQ(lines, 0) << "page " << p << " is no page of the career";
    }
}

TEST(NarrationCompiler, WritesLinesBlankLinesAndPicturesToTheByte) {
    const auto dir = TestFolder();
    std::filesystem::create_directories(dir / "pictures");
    WriteFile(dir / "pictures/Gun.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"30\"/>");
    WriteFile(dir / "story.txt",
              "# a comment\n"
              "page 2 uncle\n"
              "\n"
              "Howdy, Rowdy!\n"
              "_\n"
              "_\n"
              "Take my gun.\n"
              "picture Gun.jpg 40 33\n"
              "\n"
              "page 100 rowdy\n"
              "_\n"
              "Last one.\n");
    // Only page 2 is demanded, so the unwritten pages are no error, and page 100 is accepted
    // although it lies outside the demanded range.
    const NarrcRun run = Narrc({"--require", "2-2", "--pictures", (dir / "pictures").string(),
                                (dir / "Balloon.nar").string(), (dir / "story.txt").string()});
    ASSERT_EQ(run.Status, 0) << run.Output;

    NarrationBytes expected;
    expected.Line(2, 1, "Howdy, Rowdy!")
        .Line(2, 4, "Take my gun.")
        .Picture(2, 1, "Gun.jpg", 40, 33);
    expected.Line(100, 2, "Last one.");
    // Compares the whole file, so bytes that belong to no written line or picture have to match as
    // well. With EXPECT_TRUE a mismatch doesn't print two strings of 87600 bytes.
    EXPECT_TRUE(ReadFile(dir / "Balloon.nar") == expected.Bytes);
}

TEST(NarrationCompiler, RefusesWhatTheBalloonCannotShowAndWritesNothing) {
    const std::string fifteen = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\n";
    // The limits are tried from both sides: a W is 12 px wide, so 13 of them take 156 px and fit
    // into 160, while 14 take 168. The picture is 60 px wide, so at x 150 it would end at 210,
    // past the balloon's 190.
    const struct {
        const char* what;
        std::string source;
        // Parts that must all occur in the compiler's output; an empty list means the source has
        // to compile.
        std::vector<const char*> told;
    } cases[] = {
        {"a line wider than the balloon",
         "page 1 uncle\nShort.\nWWWWWWWWWWWWWW\n",
         {"page 1 line 2", "168 px", "160 px", "story.txt:3"}},
        {"the widest line that fits", "page 1 uncle\nWWWWWWWWWWWWW\n", {}},
        {"a sixteenth line",
         "page 1 uncle\n" + fifteen + "p\n",
         {"page 1 has 16 lines", "story.txt:17"}},
        {"fifteen lines", "page 1 uncle\n" + fifteen, {}},
        {"a character without a glyph", "page 1 uncle\nCaf\xc3\xa9!\n", {"page 1 line 1", "no"}},
        {"more than 50 characters",
         "page 1 uncle\n" + std::string(51, '.') + "\n",
         {"page 1 line 1", "51 characters"}},
        {"a page written twice",
         "page 1 uncle\nHi.\npage 1 boss\nHo.\n",
         {"page 1 is written twice"}},
        {"a page of the career missing", "page 2 uncle\nHi.\n", {"pages not written: 1"}},
        {"a picture without its source",
         "page 1 uncle\nHi.\npicture Nope.jpg 0 0\n",
         {"picture 'Nope.jpg' has no source"}},
        {"a picture over a line of text",
         "page 1 uncle\nHi there.\n_\nBye.\npicture Gun.jpg 20 10\n",
         {"covers line 1"}},
        {"a picture beside the lines",
         "page 1 uncle\nHi there.\n_\n_\nBye.\npicture Gun.jpg 20 33\n",
         {}},
        {"a picture out of the balloon",
         "page 1 uncle\nHi.\n_\n_\nBye.\npicture Gun.jpg 150 33\n",
         {"leaves the balloon"}},
        {"a picture name too long",
         "page 1 uncle\nHi.\npicture ABCDEFGHIJKLMNOPQRSTUVWXYZ.jpg 0 0\n",
         {"no picture name"}},
        {"a path for a picture name",
         "page 1 uncle\nHi.\npicture ../Gun.jpg 0 0\n",
         {"no picture name"}},
        {"an unknown speaker", "page 1 sheriff\nHi.\n", {"unknown speaker 'sheriff'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since the last check relies on no Balloon.nar being left from
        // a source that compiled.
        const auto dir = TestFolder();
        std::filesystem::create_directories(dir / "pictures");
        WriteFile(dir / "pictures/Gun.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"30\"/>");
        WriteFile(dir / "story.txt", c.source);
        const NarrcRun run = Narrc({"--require", "1-1", "--pictures", (dir / "pictures").string(),
                                    (dir / "Balloon.nar").string(), (dir / "story.txt").string()});
        // Accepted sources must still give a file of full size, however little text they hold.
        if (c.told.empty()) {
            EXPECT_EQ(run.Status, 0) << run.Output;
            EXPECT_EQ(ReadFile(dir / "Balloon.nar").size(), 87600u);
            continue;
        }
        EXPECT_NE(run.Status, 0);
        for (const char* part : c.told)
            EXPECT_NE(run.Output.find(part), std::string::npos) << run.Output;
        // A refusal must not leave a partly written file behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "Balloon.nar"));
    }
}
