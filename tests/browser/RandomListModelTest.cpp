// The rules of the random topic list dialog, without drawing it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/RandomListModel.hpp"
#include "topics/TopicListClass.hpp"

using namespace sagerun;

namespace {

TRandomListModel ModelWithTree() {
    TRandomListModel m;
    m.Tree = {{"MUSIC", {"70's Songs", "Songs of The Beatles", "Group Bands"}, false},
              {"MISCELLANEOUS", {"Birds", "Colors"}, false}};
    return m;
}

}  // namespace

TEST(RandomListModel, TheTreeComesFromTheBrowser) {
    TTopicList browser;
    const auto tree = TRandomListModel::TreeFromBrowser(browser);
    ASSERT_EQ(tree.size(), 7u);
    const char* names[] = {"MUSIC", "MOVIES", "TV SHOWS", "SPORTS", "UNITED STATES", "WORLD",
                           "MISCELLANEOUS"};
    std::size_t topics = 0;
    for (std::size_t c = 0; c < 7; ++c) {
        EXPECT_EQ(tree[c].Name, names[c]);
        topics += tree[c].Topics.size();
    }
    EXPECT_EQ(topics, 40u);  // the built-in topics; no extra topics scanned here
    EXPECT_EQ(tree[0].Topics,
              (std::vector<std::string>{"70's Songs", "80's Songs", "90's and 00's Songs",
                                        "Songs of The Beatles", "All-time Singers", "Group Bands"}));
    EXPECT_EQ(tree[3].Topics.size(), 15u);
}

// Each case: what the player does, and the list after it.
TEST(RandomListModel, AddingDeletingAndClearing) {
    struct Action {
        char what;  // 'a' add tree row, 'd' delete selected, 's' select line, 'c' clear
        int category = 0, topic = -1;
    };
    struct {
        const char* name;
        std::vector<Action> actions;
        std::vector<std::string> lines;
        int selected;
    } cases[] = {
        {"a topic is appended", {{'a', 0, 1}, {'a', 1, 0}}, {"Songs of The Beatles", "Birds"}, -1},
        {"a topic twice is added once", {{'a', 0, 0}, {'a', 0, 0}}, {"70's Songs"}, -1},
        {"a category adds nothing", {{'a', 0, -1}, {'a', 1, -1}}, {}, -1},
        {"nothing selected deletes nothing", {{'a', 0, 0}, {'d'}}, {"70's Songs"}, -1},
        {"deleting selects the next line",
         {{'a', 0, 0}, {'a', 0, 1}, {'a', 0, 2}, {'s', 1}, {'d'}},
         {"70's Songs", "Group Bands"},
         1},
        {"deleting the last line selects the one before",
         {{'a', 0, 0}, {'a', 0, 1}, {'s', 1}, {'d'}},
         {"70's Songs"},
         0},
        {"deleting the only line selects nothing", {{'a', 1, 1}, {'s', 0}, {'d'}}, {}, -1},
        {"clear empties the list", {{'a', 0, 0}, {'a', 1, 1}, {'s', 1}, {'c'}}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRandomListModel m = ModelWithTree();
        for (const Action& a : c.actions) {
            switch (a.what) {
                case 'a': m.Add({a.category, a.topic}); break;
                case 'd': m.DeleteSelected(); break;
                case 's': m.SelectedLine = a.category; break;
                case 'c': m.Clear(); break;
            }
        }
        EXPECT_EQ(m.Lines, c.lines);
        EXPECT_EQ(m.SelectedLine, c.selected);
    }
}

TEST(RandomListModel, AtLeastThreeTopicsToSave) {
    TRandomListModel m = ModelWithTree();
    EXPECT_FALSE(m.CanSave());
    m.Add({0, 0});
    m.Add({0, 1});
    EXPECT_FALSE(m.CanSave());
    m.Add({1, 0});
    EXPECT_TRUE(m.CanSave());
}

// A list from a file: the names as the player left them, without blanks,
// repeats (letter case aside) and names that cannot be topic names.
TEST(RandomListModel, LoadingDropsWhatIsNoName) {
    TRandomListModel m = ModelWithTree();
    m.Load({"Birds", "", "songs of the beatles", "Songs of The Beatles", "BIRDS", "../x/Birds",
            "Tab\there", "Colors"});
    EXPECT_EQ(m.Lines, (std::vector<std::string>{"Birds", "songs of the beatles", "Colors"}));
    // The tree's spelling of a loaded name is the same topic.
    EXPECT_FALSE(m.Add({0, 1}));
}

TEST(RandomListModel, TheTreeOpensClosesAndIsWalked) {
    TRandomListModel m = ModelWithTree();
    EXPECT_EQ(m.VisibleRows().size(), 2u);
    m.TreeRight();  // opens MUSIC
    EXPECT_EQ(m.VisibleRows().size(), 5u);
    m.TreeRight();  // goes into it
    EXPECT_EQ(m.TreeSelection, (TTreeRow{0, 0}));
    m.TreeStep(+2);
    EXPECT_EQ(m.RowText(m.TreeSelection), "Group Bands");
    m.TreeStep(+1);
    EXPECT_EQ(m.TreeSelection, (TTreeRow{1, -1}));
    m.TreeStep(+10);  // the last row stays
    EXPECT_EQ(m.TreeSelection, (TTreeRow{1, -1}));
    m.TreeStep(-2);
    m.TreeLeft();  // from a topic up to its category
    EXPECT_EQ(m.TreeSelection, (TTreeRow{0, -1}));
    m.TreeLeft();  // closes it
    EXPECT_EQ(m.VisibleRows().size(), 2u);
    m.SelectRow({1, -1});
    m.ToggleExpanded(1);
    m.SelectRow({1, 1});
    m.ToggleExpanded(1);  // closing moves the selection to the category
    EXPECT_EQ(m.TreeSelection, (TTreeRow{1, -1}));
    EXPECT_EQ(m.SelectedRowIndex(), 1);
}
