// The topic list: its lines, the result, stepping, the wheel, the mouse and
// the text that fits a row; and the scan of a topic folder with bad entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestFolder.hpp"
#include "TopicFile.hpp"
#include "WordListClass.hpp"
#include "topics/TopicFolderScan.hpp"
#include "topics/TopicListClass.hpp"

using namespace sagerun;
using topics_test::TestFolder;
using topics_test::writeBytes;
namespace fs = std::filesystem;

namespace {

void WriteTopic(const fs::path& file, std::size_t size = kTopicFileSize) {
    writeBytes(file, std::string(size, '\0'));
}

struct ListFixture : ::testing::Test {
    ListFixture() {
        for (const char* f : {"DEF", "MISC", "MY"}) fs::create_directories(dir / f);
        list.SetFolders(dir / "DEF", dir / "MISC", dir / "MY");
    }
    TestFolder dir;
    TTopicList list;
};

}  // namespace

TEST_F(ListFixture, EachCategoryStartsAtItsFirstTopic) {
    struct {
        int category, line;
        const char* name;
    } cases[] = {{1, 2, "70's Songs"},         {2, 2, "70's Movies"},  {3, 2, "70's TV Shows"},
                 {4, 1, "Types of Sports"},    {5, 2, "US Presidents"}, {6, 2, "Countries in America"},
                 {9, 0, "[ RANDOM LIST ]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        list.SetCategoryIdx(c.category);
        EXPECT_EQ(list.SelectedIdx(), c.line);
        EXPECT_EQ(list.SelRow(), c.line);
        EXPECT_EQ(list.TopItem(), 1);
        EXPECT_EQ(list.SelTopicName(), c.name);
    }
    list.SetCategoryIdx(5);
    EXPECT_EQ(list.SelTopicFileName(), dir / "DEF" / "US Presidents.lsd");
    EXPECT_EQ(list.GetTopicType(), TTopicTypes::tpDefault);
    list.SetTopicType(TTopicTypes::tpRandomList);
    EXPECT_EQ(list.CategoryIdx(), 9);
}

// Steps through the lines: headers and blanks are skipped, the window moves
// by the least that shows the selection.
TEST_F(ListFixture, SteppingSkipsHeadersAndScrollsByTheLeast) {
    struct Step {
        char key;  // 'd' next, 'u' previous, 'P' page down, 'p' page up, 'E' last, 'H' first
        int line, top;
    };
    struct {
        int category;
        std::vector<Step> steps;
    } cases[] = {
        {1,
         {{'d', 3, 1}, {'d', 4, 1}, {'d', 5, 1}, {'d', 8, 1}, {'d', 9, 2}, {'d', 9, 2},
          {'u', 8, 2}, {'u', 5, 2}, {'u', 4, 2}, {'u', 3, 2}, {'u', 2, 2}, {'u', 2, 2}}},
        {4, {{'E', 33, 26}, {'H', 1, 1}, {'P', 9, 2}, {'P', 16, 9}, {'p', 9, 9}, {'p', 2, 2}}},
        {3, {{'d', 3, 1}, {'d', 4, 1}, {'d', 4, 1}, {'E', 4, 1}}},
    };
    for (const auto& c : cases) {
        list.SetCategoryIdx(c.category);
        int n = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE("category " + std::to_string(c.category) + " step " + std::to_string(++n));
            switch (s.key) {
                case 'd': list.SelectNext(); break;
                case 'u': list.SelectPrevious(); break;
                case 'P': list.SelectPage(+1); break;
                case 'p': list.SelectPage(-1); break;
                case 'E': list.SelectLast(); break;
                case 'H': list.SelectFirst(); break;
            }
            EXPECT_EQ(list.SelectedIdx(), s.line);
            EXPECT_EQ(list.TopItem(), s.top);
            EXPECT_EQ(list.SelRow(), s.line - s.top + 1);
            EXPECT_EQ(list.SelTopicName(), list.Line(c.category, s.line).Topic);
        }
    }
}

TEST_F(ListFixture, TheWheelMovesTheWindowAndKeepsTheTopic) {
    list.SetCategoryIdx(4);  // 33 lines
    list.ScrollBy(10);
    EXPECT_EQ(list.TopItem(), 11);
    EXPECT_EQ(list.SelRow(), 0);  // the highlight is out of sight...
    EXPECT_EQ(list.SelTopicName(), "Types of Sports");  // ...the topic is still chosen
    list.ScrollBy(100);
    EXPECT_EQ(list.TopItem(), 26);  // the last line stands in the last row
    list.ScrollBy(-100);
    EXPECT_EQ(list.TopItem(), 1);
    list.ScrollBy(20);
    list.SelectNext();  // a step brings the selection back into sight
    EXPECT_EQ(list.SelectedIdx(), 2);
    EXPECT_EQ(list.TopItem(), 2);
    list.SetCategoryIdx(3);  // shorter than the window: nothing to scroll
    list.ScrollBy(3);
    EXPECT_EQ(list.TopItem(), 1);

    list.SetCategoryIdx(4);
    list.MouseWheel(list.Left + 10, list.Top + 40, -2);  // toward the player: down
    EXPECT_EQ(list.TopItem(), 5);
    list.MouseWheel(list.Left + 300, list.Top + 40, -2);  // not over the list
    EXPECT_EQ(list.TopItem(), 5);
}

TEST_F(ListFixture, AClickChoosesOnlyATopicRow) {
    list.SetCategoryIdx(1);
    const int x = list.Left + 20;
    auto rowY = [&](int row) { return list.Top + (row - 1) * list.ItemHeight + 3; };
    struct {
        int x, y;
        int expected;  // selected line after the click
    } cases[] = {
        {x, rowY(3), 3},                      // a topic
        {x, rowY(1), 3},                      // a header
        {x, rowY(6), 3},                      // a blank line
        {list.Left + list.ItemWidth, rowY(8), 8},  // the right edge counts
        {list.Left + list.ItemWidth + 1, rowY(9 - 1), 8},
        {x, rowY(9), 8},                      // below the eighth row
        {x, list.Top - 1, 8},                 // above the list
        {list.Left - 1, rowY(2), 8},
        {x, rowY(2), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        list.ClickAt(c.x, c.y);
        EXPECT_EQ(list.SelectedIdx(), c.expected);
    }
}

TEST(TopicListText, NarrowTextIsCentredWideTextIsCut) {
    TTopicList list;
    struct {
        std::string text;
        std::string shown;
        int offset;
    } cases[] = {
        {"70's", "70's", (154 - (8 + 9 + 4 + 8)) / 2},
        {"", "", 77},
        {std::string(14, 'W'), std::string(10, 'W') + "..", 0},  // 196 px wide
        {std::string(11, 'W'), std::string(10, 'W') + "..", 0},  // 154: exactly the row...
        {std::string(10, 'W') + "mw" + "I", std::string(10, 'W') + "..", 0},
        {"Types of Martial Arts", "Types of Martial Arts", 0},
        {"a~b", "a~b", (154 - 16) / 2},  // no glyph, no width
    };
    // 11 W are 154 pixels: as wide as the row, so drawn whole from the left.
    cases[3].shown = std::string(11, 'W');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fitted = list.Fit(c.text);
        if (c.text == "Types of Martial Arts") {
            int w = 0;
            for (char ch : c.text) w += TTopicList::GlyphWidth(ch);
            ASSERT_LT(w, 154);
            EXPECT_EQ(fitted.Offset, (154 - w) / 2);
            continue;
        }
        EXPECT_EQ(fitted.Text, c.shown);
        EXPECT_EQ(fitted.Offset, c.offset);
    }
    EXPECT_EQ(TTopicList::GlyphFrame('A'), 0);
    EXPECT_EQ(TTopicList::GlyphFrame('z'), 51);
    EXPECT_EQ(TTopicList::GlyphFrame('9'), 61);
    EXPECT_EQ(TTopicList::GlyphFrame('.'), 70);
    EXPECT_EQ(TTopicList::GlyphFrame('~'), -1);
}

// A long topic name is shown cut, but the line keeps its real file: the
// topic loads.
TEST_F(ListFixture, ALongNameStillLoads) {
    const std::string name(70, 'x');
    ASSERT_NO_THROW(writeTopicFile(dir / "MY" / (name + ".lsp"), TWordEntries{}));
    list.ScanTopicFolder(kMyTopicsCategory);
    list.SetCategoryIdx(kMyTopicsCategory);
    EXPECT_EQ(list.Line(8, 1).Text, std::string(50, 'x'));
    EXPECT_EQ(list.SelTopicName(), name);
    EXPECT_EQ(list.SelTopicFileName(), dir / "MY" / (name + ".lsp"));
    EXPECT_EQ(list.GetTopicType(), TTopicTypes::tpMyTopics);
    RandomSource random(1);
    TWordList words(random);
    EXPECT_NO_THROW(words.LoadTopic(list.SelTopicFileName()));
}

TEST_F(ListFixture, AnEmptyCategoryHasNoResult) {
    list.ScanTopicFolder(kMyTopicsCategory);
    list.SetCategoryIdx(kMyTopicsCategory);
    EXPECT_EQ(list.SelectedIdx(), 0);
    EXPECT_EQ(list.SelRow(), 0);
    EXPECT_TRUE(list.SelTopicName().empty());
    EXPECT_TRUE(list.SelTopicFileName().empty());
    EXPECT_FALSE(list.SelectNext());
    list.SetFolders(dir / "DEF", dir / "MISC", dir / "nowhere");
    list.ScanTopicFolder(kMyTopicsCategory);  // a folder that does not exist
    EXPECT_EQ(list.LastLine(kMyTopicsCategory), 0);
}

// A topic folder as a player may leave it: only whole topics with plain
// names are listed, sorted without regard to case.
TEST(TopicFolderScan, ListsTheGoodTopicsAndPassesOverTheRest) {
    TestFolder dir;
    const fs::path my = dir / "MY";
    fs::create_directories(my);
    WriteTopic(my / "Zebras.lsp");
    WriteTopic(my / "apples.LSP");             // the extension in capitals
    WriteTopic(my / "Bigger.lsp", kTopicFileSize + 100);  // bytes after the record are ignored
    WriteTopic(my / "Short.lsp", kTopicFileSize - 1);
    WriteTopic(my / "Empty.lsp", 0);
    WriteTopic(my / ".Hidden.lsp");
    WriteTopic(my / "Other.lsd");
    WriteTopic(my / "lsp");
    WriteTopic(my / ".lsp");
    WriteTopic(my / "Tab\there.lsp");
    WriteTopic(my / "Caf\xC3\xA9.lsp");        // UTF-8: no glyphs for it
    WriteTopic(my / "High\xFF.lsp");
    WriteTopic(my / "Back\\slash.lsp");
    fs::create_directory(my / "Folder.lsp");
    fs::create_symlink(my / "Zebras.lsp", my / "Link.lsp");
    fs::create_symlink(my / "nowhere.lsp", my / "Dangling.lsp");
    const TTopicScan scan = ScanTopicFolder(my, "lsp");
    std::vector<std::string> names;
    for (const auto& t : scan.Topics) names.push_back(t.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"apples", "Bigger", "Zebras"}));
    EXPECT_EQ(scan.Topics[0].File, my / "apples.LSP");
    EXPECT_EQ(scan.Skipped, 9);  // hidden files and other extensions are not counted
    EXPECT_EQ(scan.LeftOut, 0);
}

TEST(TopicFolderScan, TakesThe150FirstOfMany) {
    TestFolder dir;
    for (int k = 0; k < 151; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "T%03d.lsp", 150 - k);
        WriteTopic(dir / name);
    }
    const TTopicScan scan = ScanTopicFolder(dir.path(), "lsp");
    ASSERT_EQ(scan.Topics.size(), 150u);
    EXPECT_EQ(scan.Topics.front().Name, "T000");
    EXPECT_EQ(scan.Topics.back().Name, "T149");
    EXPECT_EQ(scan.LeftOut, 1);
}
