// Reading "Balloon.nar" as a file someone else may have put there: every
// length clamped to its field, a short or unreadable file read as empty
// pages, and picture names that can only ever name a file of the narration
// folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

#include "StoryTestKit.hpp"
#include "story/NarrationFile.hpp"

using namespace sagerun;
using namespace sagerun::storytest;

namespace {

// Coordinates count as content too: a picture without a name but with an X or Y other than 0 makes
// the file not empty.
bool AllEmpty(const TNarrationFile& f) {
    for (int p = 1; p <= TNarrationFile::kPages; ++p) {
        for (const auto& line : f.Page(p).Lines)
            if (!line.empty()) return false;
        for (const auto& picture : f.Page(p).Pictures)
            if (!picture.FileName.empty() || picture.X || picture.Y) return false;
    }
    return true;
}

}  // namespace

TEST(NarrationFile, DecodesDamagedBytesWithinTheirFields) {
    // As long as a line's text can be. Passed with a claimed length of 255, it shows whether the
    // reader stops at the field's 50 characters or runs on into the next field.
    const std::string fifty(50, 'x');
    const struct {
        const char* what;
        NarrationBytes bytes;
        // 87599 cuts the last byte off and 0 hands over nothing.
        std::size_t size;  // of the bytes handed over
        // Expected both from Decode and from Loaded afterwards.
        bool read;
        std::function<void(const TNarrationFile&)> check;
    } cases[] = {
        {"a sound page",
         NarrationBytes().Line(7, 1, "Howdy").Line(7, 3, "Rowdy").Picture(7, 2, "Gun.jpg", 12, -3),
         87600, true,
         [](const TNarrationFile& f) {
             EXPECT_EQ(f.Page(7).Lines[0], "Howdy");
             EXPECT_EQ(f.Page(7).Lines[1], "");
             EXPECT_EQ(f.Page(7).Lines[2], "Rowdy");
             EXPECT_EQ(f.Page(7).Pictures[1].FileName, "Gun.jpg");
             EXPECT_EQ(f.Page(7).Pictures[1].X, 12);
             EXPECT_EQ(f.Page(7).Pictures[1].Y, -3);
             // The page before must stay empty, which would show a page offset that is wrong by
             // one.
             EXPECT_EQ(f.Page(6).Lines[0], "");
         }},
        {"one byte short", NarrationBytes().Line(1, 1, "Howdy"), 87599, false,
         [](const TNarrationFile& f) { EXPECT_TRUE(AllEmpty(f)); }},
        {"nothing at all", NarrationBytes(), 0, false,
         [](const TNarrationFile& f) { EXPECT_TRUE(AllEmpty(f)); }},
        {"bytes after the last page", NarrationBytes().Line(100, 15, "End"), 87600, true,
         [](const TNarrationFile& f) { EXPECT_EQ(f.Page(100).Lines[14], "End"); }},
        {"a line claiming 255 characters",
         NarrationBytes().Line(3, 1, fifty, 255).Line(3, 2, "Next"), 87600, true,
         [&fifty](const TNarrationFile& f) {
             EXPECT_EQ(f.Page(3).Lines[0], fifty);
             // The second line is still found, so the reader moves on by the size of the field and
             // not by the claimed 255.
             EXPECT_EQ(f.Page(3).Lines[1], "Next");
         }},
        {"the last line of the last page claiming 255", NarrationBytes().Line(100, 15, fifty, 255),
         87600, true,
         [&fifty](const TNarrationFile& f) { EXPECT_EQ(f.Page(100).Lines[14], fifty); }},
        {"a picture name claiming 255 characters",
         NarrationBytes().Picture(100, 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0", 1, 2, 255), 87600, true,
         [](const TNarrationFile& f) {
             // The name has 27 characters and fills its field. X must still read as 1, so a false
             // length may not shift the coordinates behind the name either.
             EXPECT_EQ(f.Page(100).Pictures[2].FileName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
             EXPECT_EQ(f.Page(100).Pictures[2].X, 1);
         }},
        {"coordinates at the ends of their range",
         NarrationBytes().Picture(2, 1, "a.jpg", INT_MIN, INT_MAX), 87600, true,
         [](const TNarrationFile& f) {
             // Both ends are cut to the same distance from 0, so INT_MIN becomes -kMaxOffset and
             // INT_MAX becomes kMaxOffset.
             EXPECT_EQ(f.Page(2).Pictures[0].X, -TNarrationFile::kMaxOffset);
             EXPECT_EQ(f.Page(2).Pictures[0].Y, TNarrationFile::kMaxOffset);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = c.bytes.Data();
        if (c.size > data.size()) data.resize(c.size + 100, 0xEE);
        data.resize(c.size);
        // A new object per case, so that pages from an earlier case can't pass for decoded ones.
        TNarrationFile f;
        EXPECT_EQ(f.Decode(data), c.read);
        EXPECT_EQ(f.Loaded(), c.read);
        // Runs after a refused Decode as well, because the pages must stay readable then. With one
        // byte missing, even "Howdy" on page 1, which lies wholly within the bytes, must be gone:
        // a short file is refused as a whole.
        c.check(f);
    }
}

// Page takes whatever number it is given: those below 1 give page 1 and those above 100 give page
// 100. INT_MIN is among them because taking 1 off it before clamping would overflow.
TEST(NarrationFile, PagesOutsideTheFileAreClampedToIt) {
    TNarrationFile f;
    ASSERT_TRUE(f.Decode(NarrationBytes().Line(1, 1, "First").Line(100, 1, "Last").Data()));
    EXPECT_EQ(f.Page(0).Lines[0], "First");
    EXPECT_EQ(f.Page(INT_MIN).Lines[0], "First");
    EXPECT_EQ(f.Page(101).Lines[0], "Last");
    EXPECT_EQ(f.Page(INT_MAX).Lines[0], "Last");
}

TEST(NarrationFile, PictureNamesOnlyFindRegularFilesOfTheFolder) {
    const auto dir = TestFolder();
    const auto folder = dir / "NARRATION";
    // Makes NARRATION and, inside it, a directory whose name looks like a picture's.
    std::filesystem::create_directories(folder / "Sub.jpg");
    WriteFile(folder / "Gun.jpg", "x");
    WriteFile(folder / ".Hidden.jpg", "x");
    WriteFile(dir / "Outside.jpg", "x");
    std::filesystem::create_symlink(dir / "Outside.jpg", folder / "Link.jpg");
    ASSERT_EQ(::mkfifo((folder / "Pipe.jpg").c_str(), 0600), 0);
    TNarrationFile f;
    // Comes after all entries are made and before the first lookup, since FindPicture answers from
    // this object.
    f.ListFolder(folder);

    const struct {
        // A std::string and not a const char*, because one case holds a zero byte within its 8
        // characters. As a C string it would end there and become "Gun.jpg", which is found.
        std::string name;
        bool found;
    } cases[] = {
        {"Gun.jpg", true},
        {"GUN.JPG", true},          // names are matched without letter case
        {"..\\..\\Gun.jpg", true},  // only the last part of a path counts
        {"C:\\GAME\\DATA\\Gun.jpg", true},
        {"../NARRATION/Gun.jpg", true},
        {"../Outside.jpg", false},  // never a file beyond the folder
        {"Link.jpg", false},        // nor one a link leads to
        {"Sub.jpg", false},
        {".Hidden.jpg", false},
        {"Pipe.jpg", false},
        {"Gun.jpg/", false},
        {"", false},
        {"..", false},
        {".", false},
        {std::string("Gun.jpg\0", 8), false},
        {"Gun\n.jpg", false},
        {"Missing.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever spelling or path was asked for, a hit must be the file's own path in the
        // folder; a miss is an empty path.
        const auto found = f.FindPicture(c.name);
        if (c.found)
            EXPECT_EQ(found, folder / "Gun.jpg");
        else
            EXPECT_TRUE(found.empty()) << found;
    }
}

// Load's text says whether there is something to tell the player, Loaded whether there are pages.
// Both are needed, since a missing file gives no text and yet isn't loaded.
TEST(NarrationFile, LoadTellsWhatIsWrongAndLeavesThePagesEmpty) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* told;  // "" when nothing is to be said
        bool read;
    } cases[] = {
        {"a sound file",
         [](const std::filesystem::path& f) {
             WriteFile(f, NarrationBytes().Line(1, 1, "Hi").Bytes);
         },
         "", true},
        {"no file: an installation without narration", [](const std::filesystem::path&) {}, "",
         false},
        {"a short file",
         [](const std::filesystem::path& f) { WriteFile(f, std::string(876, 'a')); },
         "too short (876 of 87600 bytes)", false},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "Balloon.nar", false},
        {"a pipe nobody writes to",
         [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "Balloon.nar", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = TestFolder();
        // Puts the file, folder or pipe in place before Load looks for it; the "no file" case does
        // nothing here.
        c.make(dir / "Balloon.nar");
        TNarrationFile f;
        // For the pipe this call must return at all: a plain open for reading waits until someone
        // opens the other end for writing.
        const std::string note = f.Load(dir, "Balloon.nar");
        if (*c.told)
            EXPECT_NE(note.find(c.told), std::string::npos) << note;
        else
            EXPECT_EQ(note, "");
        EXPECT_EQ(f.Loaded(), c.read);
        // The short file is 876 letters, as many bytes as one page has, and still none of them may
        // turn up as text on page 1.
        EXPECT_EQ(f.Page(1).Lines[0], c.read ? "Hi" : "");
    }
}
