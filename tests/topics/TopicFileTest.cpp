// The topic record, rows, names and random list files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "TestFolder.hpp"
#include "TopicFile.hpp"
#include "WordListClass.hpp"

using namespace sagerun;
using topics_test::listFolder;
using topics_test::readBytes;
using topics_test::TestFolder;
using topics_test::writeBytes;

namespace {

// A record laid out by hand, byte by byte, independent of our encoder.
std::string handMadeRecord() {
    // 500 entries of 35 bytes make 17500. An entry holds the upper row's length at 0 and its 16
    // characters from 1, the lower row's length at 17 and its characters from 18, and the used
    // byte at 34. Entry n starts at (n - 1) * 35, so entry 500 starts at 499 * 35 = 17465.
    std::string b(17500, '\0');
    // Entry 1: upper "     HELLO" (10), junk after it; lower "ABC"; used.
    b[0] = 10;
    std::memcpy(&b[1], "     HELLO", 10);
    // The row fills bytes 1 to 10, so 11 to 16 lie behind its stored length. Decoding must leave
    // them out.
    std::memset(&b[11], '#', 6);  // insignificant bytes
    b[17] = 3;
    std::memcpy(&b[18], "ABC", 3);
    // Three letters end at byte 20; the 13 bytes from 21 to 33 are the unused rest of the lower
    // row.
    std::memset(&b[21], 'Z', 13);
    b[34] = 1;
    // Entry 2 (offset 35): empty upper row, lower "WXYZ", not used.
    b[35 + 17] = 4;
    std::memcpy(&b[35 + 18], "WXYZ", 4);
    // Entry 500 (offset 17465): a full upper row; a used byte of 7 counts as used.
    b[17465] = 16;
    std::memcpy(&b[17466], "ABCDEFGHIJKLMNOP", 16);
    b[17465 + 34] = 7;
    return b;
}

// Views the characters as unsigned bytes without copying them, so a length byte above 127 does not
// turn negative.
TWordEntries decodeString(const std::string& s) {
    return decodeWordEntries(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

}  // namespace

TEST(TopicRecord, DecodesHandMadeLayout) {
    // More than 17500 bytes is accepted, while a shorter record is refused.
    std::string bytes = handMadeRecord() + "trailing bytes are ignored";
    TWordEntries e = decodeString(bytes);
    EXPECT_EQ(e[0].UpWord, "     HELLO");
    EXPECT_EQ(e[0].LowWord, "ABC");
    EXPECT_TRUE(e[0].Used);
    EXPECT_EQ(e[1].UpWord, "");
    EXPECT_EQ(e[1].LowWord, "WXYZ");
    EXPECT_FALSE(e[1].Used);
    EXPECT_EQ(e[499].UpWord, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(e[499].Used);
    EXPECT_FALSE(e[2].IsPhrase());
    // Counts entries 1, 2 and 500: the empty entries between them do not end the count, and a
    // lower row alone is enough for a phrase.
    EXPECT_EQ(phraseCount(e), 3);
}

// Compares with the record laid out by hand, not with decoded output, so a mistake shared by
// encoder and decoder cannot cancel out.
TEST(TopicRecord, EncodesToTheSameLayoutWithZeroPadding) {
    TWordEntries e{};
    e[0] = {"     HELLO", "ABC", true};
    e[1] = {"", "WXYZ", false};
    e[499] = {"ABCDEFGHIJKLMNOP", "", true};
    TopicRecordBytes bytes = encodeWordEntries(e);
    std::string expected = handMadeRecord();
    // Our writer puts zeros into the insignificant bytes.
    std::memset(&expected[11], 0, 6);
    std::memset(&expected[21], 0, 13);
    // The hand-made record has 7 here. Any nonzero byte reads as used, but the encoder writes 1.
    expected[17465 + 34] = 1;
    ASSERT_EQ(bytes.size(), 17500u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), expected);
    // Decoding the encoded bytes must give back the same entries, used marks included.
    EXPECT_EQ(decodeWordEntries(bytes), e);
}

// A length byte can claim up to 255, but a row has 16 places. The reader must cut the length to
// 16; with 200 taken as it stands, the upper row would run on through the lower row and into later
// entries.
TEST(TopicRecord, LengthBytesAboveSixteenStayInsideTheRow) {
    std::string b(17500, '\0');
    b[0] = static_cast<char>(200);
    std::memcpy(&b[1], "ABCDEFGHIJKLMNOP", 16);
    // A correct lower row right behind the overlong upper one shows that its position does not
    // depend on the false length.
    b[17] = 3;
    std::memcpy(&b[18], "XYZ", 3);
    b[35 + 17] = static_cast<char>(255);
    std::memcpy(&b[35 + 18], "QRSTUVWXYZABCDEF", 16);
    // The used byte sits directly behind the 16 characters, where a row read too far would take it
    // for text.
    b[35 + 34] = 1;
    TestFolder dir;
    writeBytes(dir / "long.lsd", b);
    TWordEntries e = readTopicFile(dir / "long.lsd");
    EXPECT_EQ(e[0].UpWord, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(e[0].LowWord, "XYZ");
    EXPECT_EQ(e[1].LowWord, "QRSTUVWXYZABCDEF");
    EXPECT_TRUE(e[1].Used);  // not the next entry's bytes
}

// One byte short of a full record. Decoding from memory throws invalid_argument, as it has no file
// to name.
TEST(TopicRecord, ShortRecordIsRefused) {
    std::string b(17499, '\0');
    EXPECT_THROW(decodeString(b), std::invalid_argument);
}

// Each refusal must carry the file both in its message and in file(), whatever the cause: too
// short, missing, a folder or a symbolic link.
TEST(TopicFileErrors, NameTheFile) {
    TestFolder dir;
    writeBytes(dir / "Short.lsd", std::string(17499, '\0'));
    std::filesystem::create_directory(dir / "Folder.lsd");
    writeBytes(dir / "Real.lsd", std::string(17500, '\0'));
    // The link leads to a valid topic, so it is refused for being a link and not for its contents.
    std::filesystem::create_symlink(dir / "Real.lsd", dir / "Link.lsd");
    for (const char* name : {"Short.lsd", "Missing.lsd", "Folder.lsd", "Link.lsd"}) {
        SCOPED_TRACE(name);
        try {
            readTopicFile(dir / name);
            ADD_FAILURE() << "no error";
        } catch (const TopicFileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_EQ(e.file(), dir / name);
        }
    }
    // Confirms that the link's target can be read under its own name.
    EXPECT_NO_THROW(readTopicFile(dir / "Real.lsd"));
}

// Zero bytes mean rows of length 0 and no used marks, so this is an empty topic and not a damaged
// file.
TEST(TopicFile, AllZeroFileIsAValidEmptyTopic) {
    TestFolder dir;
    writeBytes(dir / "Empty.lsd", std::string(17500, '\0'));
    TWordEntries e = readTopicFile(dir / "Empty.lsd");
    EXPECT_EQ(phraseCount(e), 0);
    EXPECT_TRUE(editableRows(e).empty());
}

// On a file system that tells case apart, writing under the given spelling would leave two files
// for one topic. The writer takes over the existing name and returns the path it really used,
// which callers need for reading back.
TEST(TopicFile, WriteReusesAnEntryThatDiffersInCase) {
    TestFolder dir;
    writeBytes(dir / "Songs of The Beatles.lsd", std::string(17500, '\0'));
    TWordEntries e{};
    e[0] = {"       HELP", "", false};
    auto written = writeTopicFile(dir / "Songs of the Beatles.lsd", e);
    EXPECT_EQ(written, dir / "Songs of The Beatles.lsd");
    // A single entry shows that neither a second spelling nor a temporary file is left.
    EXPECT_EQ(topics_test::listFolder(dir.path()), std::vector<std::string>{"Songs of The Beatles.lsd"});
    EXPECT_EQ(readTopicFile(written), e);
}

// One row as typed and the form in which it must be stored.
struct CentreCase {
    const char* row;
    const char* stored;
};

// GoogleTest finds this by argument type and uses it to show the parameter in its messages. It has
// to stay in the same namespace as CentreCase.
void PrintTo(const CentreCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

// Has no set-up of its own; it only hands the parameter to the test.
class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, StoresTheRowCentred) {
    EXPECT_EQ(centreRow(GetParam().row), GetParam().stored);
    // Stripping and centring again gives the same row (open and save again).
    EXPECT_EQ(centreRow(stripRow(centreRow(GetParam().row))), centreRow(GetParam().row));
}

// The spaces in front are half of what the span leaves of 16, rounded down, and none are added
// behind. The span runs over letters, hyphens and apostrophes, not digits: 1AB2 is measured as AB,
// so (16 - 2) / 2 = 7 spaces precede the whole row.
INSTANTIATE_TEST_SUITE_P(
    Rows, Centring,
    ::testing::Values(
        CentreCase{"A", "       A"},                             // 7 spaces
        CentreCase{"HELLO", "     HELLO"},                       // 5 spaces, 11 in all
        CentreCase{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},      // 16: unchanged
        CentreCase{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},        // (16-15)/2 = 0
        CentreCase{"ABCDEFGHIJKLMN", " ABCDEFGHIJKLMN"},         // (16-14)/2 = 1
        CentreCase{"ABCDEFG", "    ABCDEFG"},                    // (16-7)/2 = 4
        CentreCase{"  HELLO  ", "     HELLO"},                   // stripped first
        CentreCase{"O'NEIL", "     O'NEIL"},
        CentreCase{"-AB-", "      -AB-"},                        // hyphens count in the span
        CentreCase{"--''-", ""},                                 // no letter: empty
        CentreCase{"    ", ""},
        CentreCase{"", ""},
        CentreCase{"ROCK 'N' ROLL", " ROCK 'N' ROLL"},
        CentreCase{"1AB2", "       1AB2"},                       // span is A..B only
        CentreCase{"abc", "      abc"},                          // case is kept
        CentreCase{"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"}));  // cut to 16

// Letters count in either case; digits, spaces, hyphens, apostrophes and bytes above 127 do not.
// O'NEIL-X Y has 5 + 1 + 1 = 7.
TEST(Rows, CountLettersCountsOnlyAToZ) {
    struct {
        const char* row;
        int letters;
    } cases[] = {{"", 0}, {"   HELLO", 5}, {"O'NEIL-X Y", 7}, {"abc", 3}, {"A1B2\xC9", 2}, {"'- ", 0}};
    for (auto& c : cases) EXPECT_EQ(countLetters(c.row), c.letters) << c.row;
}

TEST(Rows, EditorRowsStopAtTheFirstEmptyEntryAndRoundTrip) {
    TWordEntries e{};
    e[0] = {"     HELLO", "      WORLD", true};
    e[1] = {"", "    SINGLE ROW", true};
    // Entry 3 is left empty, so this one lies behind a gap. The editor rows end at the gap and
    // leave it out, although phraseCount would count it.
    e[3] = {"  AFTER GAP", "", false};
    auto rows = editableRows(e);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::make_pair(std::string("HELLO"), std::string("WORLD")));
    EXPECT_EQ(rows[1], std::make_pair(std::string(""), std::string("SINGLE ROW")));
    // Rows carry no used marks, so going through the editor form clears them.
    TWordEntries again = entriesFromRows(rows);
    EXPECT_EQ(again[0].UpWord, "     HELLO");
    // The stored row had 4 spaces in front. It was stripped and centred anew: 10 characters leave
    // 6 places, which gives 3.
    EXPECT_EQ(again[1].LowWord, "   SINGLE ROW");
    EXPECT_FALSE(again[0].Used);
    EXPECT_FALSE(again[1].Used);
    EXPECT_EQ(phraseCount(again), 2);
}

// Editor rows end at the first empty entry, so a row stored as empty would hide everything after
// it. The middle pair has no letters and is dropped, and EFGH moves up to the second entry.
TEST(Rows, RowsWithoutLettersLeaveNoGap) {
    std::vector<std::pair<std::string, std::string>> rows{{"ABCD", ""}, {"--", "''"}, {"EFGH", ""}};
    TWordEntries e = entriesFromRows(rows);
    EXPECT_EQ(stripRow(e[1].UpWord), "EFGH");
    EXPECT_EQ(phraseCount(e), 2);
}

// Name and extension are both compared without case, but the path returned has the spelling found
// on disk.
TEST(Names, FileNamesMatchWithoutLetterCase) {
    TestFolder dir;
    writeBytes(dir / "Songs of The Beatles.lsd", "x");
    writeBytes(dir / "Real.lsd", "x");
    // The target is a regular file with the right extension, so only the link itself can rule this
    // name out.
    std::filesystem::create_symlink(dir / "Real.lsd", dir / "Linked.lsd");
    std::filesystem::create_directory(dir / "Folder.lsd");
    EXPECT_EQ(findTopicFile(dir.path(), "Songs of the Beatles", "lsd"), dir / "Songs of The Beatles.lsd");
    EXPECT_EQ(findTopicFile(dir.path(), "SONGS OF THE BEATLES", "LSD"), dir / "Songs of The Beatles.lsd");
    EXPECT_EQ(findTopicFile(dir.path(), "Songs of the Beatles", "lsp"), std::nullopt);
    EXPECT_EQ(findTopicFile(dir.path(), "Linked", "lsd"), std::nullopt);  // symlink
    EXPECT_EQ(findTopicFile(dir.path(), "Folder", "lsd"), std::nullopt);  // not a file
    // A folder that does not exist gives no match instead of an exception.
    EXPECT_EQ(findTopicFile(dir / "nowhere", "Real", "lsd"), std::nullopt);
}

// Both spellings exist side by side, which needs a file system that tells case apart. Without the
// exact match going first, the order of the folder listing would decide which file is found.
TEST(Names, ExactMatchWinsOverCaseVariants) {
    TestFolder dir;
    writeBytes(dir / "abc.lsd", "x");
    writeBytes(dir / "ABC.lsd", "x");
    EXPECT_EQ(findFileNoCase(dir.path(), "ABC.lsd"), dir / "ABC.lsd");
    EXPECT_EQ(findFileNoCase(dir.path(), "abc.lsd"), dir / "abc.lsd");
}

TEST(Names, TopicNamesAreKeysNotPaths) {
    TestFolder dir;
    std::filesystem::create_directory(dir / "sub");
    writeBytes(dir / "sub" / "Inner.lsd", "x");
    writeBytes(dir / "Outer.lsd", "x");
    // Covers both kinds of slash, the empty name, the two dot names and control characters. Seen
    // from sub, ../Outer would lead to a file that exists, so a lookup that skipped the name check
    // would find it.
    for (const char* bad : {"../Outer", "sub/Inner", "sub\\Inner", "", ".", "..", "Out\ner", "Out\x7F"}) {
        EXPECT_FALSE(isValidTopicName(bad)) << bad;
        EXPECT_EQ(findTopicFile(dir / "sub", bad, "lsd"), std::nullopt) << bad;
    }
    // Apostrophes, ampersands, spaces and a dot inside the name are allowed.
    for (const char* good : {"70's Songs", "Rocks & Minerals", "US States & Capital Cities", "A.B"})
        EXPECT_TRUE(isValidTopicName(good)) << good;
}

// Names that climb out of their folder are refused by every reader and
// writer, and nothing outside is read or written.
TEST(Paths, NamesThatLeaveTheirFolderAreRefused) {
    TestFolder dir;
    const auto game = dir / "game";
    const auto def = game / "DATA" / "DEFTOPIC", save = game / "SAVE";
    // The folders must really exist, or a path with .. could fail simply because a folder on the
    // way is missing. From DEFTOPIC, three steps up lead through DATA and game to the test folder.
    std::filesystem::create_directories(def);
    std::filesystem::create_directories(save);
    TWordEntries entries{};
    // With text in it, this topic differs from the all-zero file outside, so a write that got
    // through would change its bytes.
    entries[0] = {centreRow("OUTSIDE"), centreRow("WORDS"), false};
    // A complete, valid topic: loading it can fail only because of the path.
    writeBytes(dir / "outside.lsd", std::string(17500, '\0'));
    const std::string outsideBefore = readBytes(dir / "outside.lsd");
    RandomSource random(1);
    TWordList list(random);
    const std::vector<std::string> lines = {"A", "B", "C"};

    // Holds the calls as functions, so that each one runs inside the loop with its own label and
    // its own check for the exception.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"load ../../../outside.lsd", [&] { list.LoadTopic(def / "../../../outside.lsd"); }},
        {"load ./../x.lsd", [&] { list.LoadTopic(def / "." / ".." / "x.lsd"); }},
        {"write ../../../outside.lsd", [&] { writeTopicFile(def / "../../../outside.lsd", entries); }},
        {"write ../x.lsp", [&] { writeTopicFile(game / "TOPIC" / ".." / "x.lsp", entries); }},
        {"random list ../x_RandomList.dat",
         [&] { writeRandomList(save / ".." / "x_RandomList.dat", lines); }},
        {"player ../../x", [&] { randomListFileName(save, "../../x"); }},
        {"player sub/x", [&] { randomListFileName(save, "sub/x"); }},
        {"player with a NUL", [&] { randomListFileName(save, std::string("x\0y", 3)); }},
        {"no player", [&] { randomListFileName(save, ""); }},
    };
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(run(), TopicFileError);
    }
    EXPECT_EQ(readBytes(dir / "outside.lsd"), outsideBefore);
    // Listing both folders shows files created by a refused write, such as x.lsp or
    // x_RandomList.dat, and not just changes to the existing one.
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"game", "outside.lsd"}));
    EXPECT_EQ(listFolder(game), (std::vector<std::string>{"DATA", "SAVE"}));
    // The counterpart to the refusals: ordinary names must still get through.
    EXPECT_EQ(randomListFileName(save, "JOHN"), save / "JOHN_RandomList.dat");
    EXPECT_TRUE(isPlainFilePath(def / "70's Songs.lsd"));
}

// Opening a FIFO to read normally blocks until some process opens it to write. No writer exists
// here, so a reader that did this would hang the test instead of failing it.
TEST(Paths, AFifoIsRefusedWithoutWaitingForAWriter) {
    TestFolder dir;
    ASSERT_EQ(::mkfifo((dir / "Pipe.lsd").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "Pipe_RandomList.dat").c_str(), 0600), 0);
    EXPECT_THROW(readTopicFile(dir / "Pipe.lsd"), TopicFileError);
    EXPECT_THROW(readRandomList(dir / "Pipe_RandomList.dat"), TopicFileError);
}

TEST(Paths, MessagesShowNamesEscaped) {
    TestFolder dir;
    // The explicit length 8 keeps the zero byte and what follows it; without it the string would
    // end after "Bad".
    const std::string name = std::string("Bad\0\x1b[2J", 8) + ".lsd";
    try {
        readTopicFile(dir / name);
        FAIL() << "no error";
    } catch (const TopicFileError& e) {
        const std::string text = e.what();
        // Control bytes appear as a backslash, x and two capital hex digits, while printable
        // characters stay as they are.
        EXPECT_NE(text.find("Bad\\x00\\x1B[2J.lsd"), std::string::npos) << text;
        // A raw escape byte in a message could start a terminal command; ESC [2J clears the
        // screen.
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
    }
}

TEST(Folders, TopicTypesMapToTheirFoldersAndExtensions) {
    GameFolders f = gameFolders("/g");
    EXPECT_EQ(topicFolder(f, TTopicTypes::tpDefault), f.defTopics);
    EXPECT_EQ(topicFolder(f, TTopicTypes::tpMisc), f.miscTopics);
    EXPECT_EQ(topicFolder(f, TTopicTypes::tpMyTopics), f.myTopics);
    // The random list is no folder of topics, so its path is empty and callers must not join a
    // file name to it.
    EXPECT_TRUE(topicFolder(f, TTopicTypes::tpRandomList).empty());
    EXPECT_EQ(topicExtension(TTopicTypes::tpDefault), "lsd");
    EXPECT_EQ(topicExtension(TTopicTypes::tpMisc), "lsd");
    // This type differs in its extension as well as its folder.
    EXPECT_EQ(topicExtension(TTopicTypes::tpMyTopics), "lsp");
    EXPECT_EQ(randomListFileName("/g/SAVE", "JOHN"), std::filesystem::path("/g/SAVE/JOHN_RandomList.dat"));
}

TEST(RandomListFile, ReadsEveryLineEnding) {
    TestFolder dir;
    // CRLF, LF and a lone CR each end a line. In "Birds\r\r\nLast" the first CR ends Birds and the
    // CRLF after it ends an empty line; Last counts although no line ending follows.
    writeBytes(dir / "l.dat", "70's Songs\r\nSoccer Clubs\nBirds\r\r\nLast");
    EXPECT_EQ(readRandomList(dir / "l.dat"),
              (std::vector<std::string>{"70's Songs", "Soccer Clubs", "Birds", "", "Last"}));
    // A line ending at the end of the file closes the last line and does not start another, empty
    // one.
    writeBytes(dir / "m.dat", "A\r\nB\r\n");
    EXPECT_EQ(readRandomList(dir / "m.dat"), (std::vector<std::string>{"A", "B"}));
    // An empty file is a valid list without lines, unlike a missing file, which throws.
    writeBytes(dir / "e.dat", "");
    EXPECT_TRUE(readRandomList(dir / "e.dat").empty());
    EXPECT_THROW(readRandomList(dir / "missing.dat"), TopicFileError);
}

TEST(RandomListFile, WritesCrLfLines) {
    TestFolder dir;
    std::vector<std::string> lines{"70's Songs", "Birds", "Soccer Clubs"};
    writeRandomList(dir / "JOHN_RandomList.dat", lines);
    // The last line gets its CRLF too, and reading the file back adds no empty line for it.
    EXPECT_EQ(readBytes(dir / "JOHN_RandomList.dat"), "70's Songs\r\nBirds\r\nSoccer Clubs\r\n");
    EXPECT_EQ(readRandomList(dir / "JOHN_RandomList.dat"), lines);
}
