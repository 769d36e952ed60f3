// The text rules behind the window: items, the preview row and topic names.

#include "QuillboxText.hpp"

#include <gtest/gtest.h>

using namespace quillbox;

// Pins down the plain string rules of Quillbox, with no window needed. An item is one string with
// its two rows joined by a bar, so splitItem and makeItem have to agree on which bar counts. The
// first one does: "A|B|C" gives "B|C" as its lower row. With no bar the whole string is the upper
// row and the lower one is empty.
TEST(QuillboxText, SplitItemAtTheFirstBar) {
    EXPECT_EQ(splitItem("HELLO|WORLD", ItemPart::Upper), "HELLO");
    EXPECT_EQ(splitItem("HELLO|WORLD", ItemPart::Lower), "WORLD");
    EXPECT_EQ(splitItem("|WORLD", ItemPart::Upper), "");
    EXPECT_EQ(splitItem("A|B|C", ItemPart::Lower), "B|C");
    EXPECT_EQ(splitItem("NOBAR", ItemPart::Upper), "NOBAR");
    EXPECT_EQ(splitItem("NOBAR", ItemPart::Lower), "");
}

// Spaces go from both ends of each row before joining. A blank upper row still leaves its bar, so
// "|ABCD" splits back into an empty row and "ABCD".
TEST(QuillboxText, ItemsStripBothRows) {
    EXPECT_EQ(makeItem("  HELLO ", " WORLD  "), "HELLO|WORLD");
    EXPECT_EQ(makeItem("   ", "ABCD"), "|ABCD");
}

TEST(QuillboxText, PreviewKeepsTypedLeadingSpaces) {
    // The expected rows fit centring in 16 cells, with an odd gap rounded down: "AB" gets (16 - 2)
    // / 2 = 7 spaces and "A" also gets 7. Typed leading spaces are added on top, so "  AB" gets 7
    // + 2 = 9.
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"AB", "       AB"},
        {"  AB", "         AB"},        // shifted by the two typed spaces
        {"A", "       A"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {" ABCDEFGHIJKLMNO", " ABCDEFGHIJKLMNO"},
        {"'-'", ""},                    // no letter: nothing shows
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(previewRow(c.typed), c.shown) << '"' << c.typed << '"';
}

TEST(QuillboxText, LetterPatterns) {
    EXPECT_EQ(letterPattern('A'), 0);
    EXPECT_EQ(letterPattern('Z'), 25);
    EXPECT_EQ(letterPattern(' '), 26);
    EXPECT_EQ(letterPattern('\''), 27);
    EXPECT_EQ(letterPattern('-'), 28);
    // Small letters have no pattern of their own and are not folded to capitals.
    EXPECT_EQ(letterPattern('a'), std::nullopt);
    EXPECT_EQ(letterPattern('.'), std::nullopt);
}

// A bad character outranks a bad shape: "../escape" also starts with a dot, yet reports
// BadCharacter. Too long a name reports BadCharacter as well.
TEST(QuillboxText, TopicNameChecks) {
    struct Case {
        const char* name;
        TopicNameCheck expected;
    } cases[] = {
        {"Rock & Roll (70's) [Best] Vol.2", TopicNameCheck::Fine},
        {"My Topic", TopicNameCheck::Fine},
        {" Leading space", TopicNameCheck::Fine},
        {"", TopicNameCheck::Empty},
        {".hidden", TopicNameCheck::BadShape},
        {".", TopicNameCheck::BadShape},
        {"..", TopicNameCheck::BadShape},
        {" . ", TopicNameCheck::BadShape},
        {"    ", TopicNameCheck::BadShape},
        {"Trailing space ", TopicNameCheck::BadShape},
        {"Trailing dot.", TopicNameCheck::BadShape},
        {"../escape", TopicNameCheck::BadCharacter},
        {"a/b", TopicNameCheck::BadCharacter},
        {"back\\slash", TopicNameCheck::BadCharacter},
        {"tab\there", TopicNameCheck::BadCharacter},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", TopicNameCheck::BadCharacter},  // 33 characters
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", TopicNameCheck::Fine},           // 32 characters
    };
    for (const auto& c : cases) EXPECT_EQ(checkTopicName(c.name), c.expected) << '"' << c.name << '"';
}

TEST(QuillboxText, TopicNameOfFileDropsFolderAndExtension) {
    EXPECT_EQ(topicNameOfFile("/games/sagerun/TOPIC/Rock Bands.lsp"), "Rock Bands");
    EXPECT_EQ(topicNameOfFile("Songs.LSP"), "Songs");
    // A bare extension gives an empty name, unlike std::filesystem's stem(), which would keep
    // ".lsp".
    EXPECT_EQ(topicNameOfFile(".lsp"), "");
}
