// Importing word lists: phrases fitted onto the rows, the checks of Add
// counted, KVTML and text read, and files that are not word lists refused
// with a reason instead of hanging or blowing up.

#include "ImportPlan.hpp"
#include "PhraseFitter.hpp"
#include "TextFolding.hpp"
#include "WordListReader.hpp"

#include "../topics/TestFolder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QString>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

using namespace quillbox;
using topics_test::TestFolder;
namespace fs = std::filesystem;

namespace {

// The literals hold UTF-8, so an accented letter is several bytes until QString decodes it. The
// fitter and the plan take whole code points.
std::u32string utf32(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU32String();
}

// The items a word list held in memory gives, and the counts.
ImportPlan importBytes(std::string_view bytes, std::string_view fileName,
                       std::vector<std::string> existing = {}) {
    // The plan starts from the list the user already has. Those items count for duplicates and for
    // the limit of 500, but items() gives back just what the import added.
    ImportPlan plan(existing);
    // The reader decides for each phrase whether '|' may divide it, and the flag has to travel on
    // to the plan. Dropping it would turn "high|noon" from a text list into HIGH NOON on one row.
    readWordList(bytes, fileName,
                 [&](std::u32string_view phrase, bool barSplits) { plan.add(phrase, barSplits); });
    return plan;
}

// Gives the reason a file was refused. Only WordListError is caught, so another exception type
// still fails the test, and a file that reads well returns a sentence that matches none of the
// expected reasons.
std::string refusal(const fs::path& file) {
    ImportPlan plan;
    try {
        importWordListFile(file, plan);
    } catch (const WordListError& e) {
        // A refusal has to come before a phrase reaches the plan, otherwise the caller would be
        // left with half a list.
        EXPECT_TRUE(plan.items().empty());
        return e.what();
    }
    return "(read without complaint)";
}

}  // namespace

// ---- fitting ------------------------------------------------------------------

TEST(PhraseFitter, PhrasesBecomeRows) {
    // For "THE GOOD THE BAD AND THE UGLY", a cut after BAD gives rows of 16 and 12, and a cut
    // after the second THE gives 12 and 16. Both differ by 4, so the longer upper row wins. "ONCE
    // UPON A TIME IN" cuts into 9 and 9, which beats the other places. The four-letter minimum
    // counts A to Z over both rows together: "a-b|c" has three, as the dash does not count.
    struct Case {
        const char* text;
        bool barSplits;
        // When the result is not Fits, both rows are expected empty, so a caller cannot pick up
        // half a phrase.
        FitResult result;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"cactus", false, FitResult::Fits, "CACTUS", ""},
        {"ABCDEFGHIJKLMNOP", false, FitResult::Fits, "ABCDEFGHIJKLMNOP", ""},   // exactly 16
        {"HOW THE WEST WAS", false, FitResult::Fits, "HOW THE WEST WAS", ""},   // 16, spaces
        {"ABCDEFGH IJKLMNOP", false, FitResult::Fits, "ABCDEFGH", "IJKLMNOP"},  // 17, one space
        {"ABCDEFGHIJKLMNOPQ", false, FitResult::TooLong, "", ""},               // one word of 17
        {"AB ABCDEFGHIJKLMNOPQ", false, FitResult::TooLong, "", ""},            // never mid-word
        // Three words that fit only one way: after the second word.
        {"ABCDEFGHIJ KLMNO PQRSTUVWXYZ", false, FitResult::Fits, "ABCDEFGHIJ KLMNO", "PQRSTUVWXYZ"},
        // Several ways fit: the evenest, the upper row the longer one on a tie.
        {"THE GOOD THE BAD AND THE UGLY", false, FitResult::Fits, "THE GOOD THE BAD",
         "AND THE UGLY"},
        {"ONCE UPON A TIME IN", false, FitResult::Fits, "ONCE UPON", "A TIME IN"},
        {"ABCDEFGHIJKLMNOP ABCDEFGHIJKLMNOP", false, FitResult::Fits, "ABCDEFGHIJKLMNOP",
         "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOP ABCDEFGHIJKLMNOP A", false, FitResult::TooLong, "", ""},
        // Accents fold, as the game folds typed letters; words spelled with two letters spelled
        // out.
        {"Crème brûlée", false, FitResult::Fits, "CREME BRULEE", ""},
        {"Straße", false, FitResult::Fits, "STRASSE", ""},
        {"Ålborg Ærø", false, FitResult::Fits, "ALBORG AERO", ""},
        {"Łódź", false, FitResult::Fits, "LODZ", ""},
        // What a row cannot hold goes; apostrophes and dashes stay, typographic ones too.
        {"  Rock 'n’ Roll!  ", false, FitResult::Fits, "ROCK 'N' ROLL", ""},
        {"12 Angry Men", false, FitResult::Fits, "ANGRY MEN", ""},
        {"well–known\tfact", false, FitResult::Fits, "WELL-KNOWN FACT", ""},
        {"rock/pop", false, FitResult::Fits, "ROCK POP", ""},
        // The split given with '|', each part a row of at most 16.
        {"high|noon", true, FitResult::Fits, "HIGH", "NOON"},
        {"|lower only", true, FitResult::Fits, "", "LOWER ONLY"},
        {"a very long upper row|x", true, FitResult::TooLong, "", ""},
        {"high|noon", false, FitResult::Fits, "HIGH NOON", ""},  // KVTML: no split given
        {"abc|def|ghi", true, FitResult::Fits, "ABC", "DEF GHI"},
        // Reasons to skip.
        {"Москва", false, FitResult::NoLetter, "", ""},
        {"123 --- ''", false, FitResult::NoLetter, "", ""},
        {"cat", false, FitResult::FewLetters, "", ""},
        {"a-b|c", true, FitResult::FewLetters, "", ""},
    };
    for (const auto& c : cases) {
        // The table holds the phrases as a user would write them. Folding, dropping of other
        // characters and splitting all happen inside this one call.
        const FittedPhrase fitted = fitPhrase(utf32(c.text), c.barSplits);
        EXPECT_EQ(fitted.result, c.result) << c.text;
        EXPECT_EQ(fitted.upper, c.upper) << c.text;
        EXPECT_EQ(fitted.lower, c.lower) << c.text;
    }
}

// Two folding functions have to agree: one gives the letters for a character inside a word, the
// other the single letter for a typed key. If they drifted apart, an imported word could differ
// from the same word typed by hand.
TEST(PhraseFitter, WordsFoldLikeTypedKeysApartFromTwoLetterOnes) {
    // The range covers ASCII, Latin-1 and Latin Extended-A, control characters included.
    for (char32_t cp = 0; cp < 0x180; ++cp) {
        const std::string word = sagerun::FoldCodePointInWord(cp);
        const char key = sagerun::FoldCodePoint(cp);
        // Sharp s becomes two letters in a word, while a key can give just one, so equality cannot
        // be asked here.
        if (word.size() == 2) {
            // Sharp s, AE, OE, IJ and thorn: a key gives one of their letters.
            const std::string both{char(std::toupper(word[0])), char(std::toupper(word[1]))};
            // Both sides are raised to upper case, so only the letter counts. A key result of 0
            // would fail too, since neither of the two letters is a null character.
            EXPECT_NE(both.find(char(std::toupper(key))), std::string::npos) << int(cp);
        } else {
            // A key result of 0 means the character gives nothing, and the word form must then be
            // empty. It needs its own branch because std::string(1, 0) would be a string of length
            // one.
            EXPECT_EQ(word, key ? std::string(1, key) : std::string()) << int(cp);
        }
    }
}

// ---- the plan -----------------------------------------------------------------

TEST(ImportPlan, CountsEveryReasonAndStopsAtFiveHundred) {
    // 497 made-up items and HIGH|NOON make 498, which leaves room for exactly two. Tumbleweed and
    // Saloon take it, so Sheriff and Stagecoach are counted as list full. The two changing
    // letters, i % 26 and i / 26, keep the made-up items distinct.
    std::vector<std::string> existing;
    for (int i = 0; i < 497; ++i)
        existing.push_back("ITEM" + std::string(1, char('A' + i % 26)) +
                           std::string(1, char('A' + i / 26)) + "|");
    existing.push_back("HIGH|NOON");
    // The heading line with '#' and the blank line are no phrases and appear in no count. The
    // other nine lines end as 2 added and 7 skipped.
    const char* text =
        "# spelling words, week 3\n"
        "\n"
        "high|noon\n"  // already in the list
        "Tumbleweed\n"
        "tumbleweed\n"            // the same item once folded
        "cat\n"                   // fewer than 4 letters
        "1234\n"                  // no letter
        "Supercalifragilistic\n"  // one word of 20
        "Saloon\n"
        "Sheriff\n"  // the list holds 500 now
        "Stagecoach\n";
    const ImportPlan plan = importBytes(text, "week3.txt", existing);
    // The new items come in the order of the file, unsorted, and each has the form upper|lower
    // with the bar present even when the lower row is empty.
    EXPECT_EQ(plan.items(), (std::vector<std::string>{"TUMBLEWEED|", "SALOON|"}));
    const ImportCounts& c = plan.counts();
    EXPECT_EQ(c.added, 2);
    // One duplicate was in the list before the import and the other was added by the import
    // itself, so the plan has to check against both.
    EXPECT_EQ(c.duplicate, 2);
    EXPECT_EQ(c.fewLetters, 1);
    EXPECT_EQ(c.noLetter, 1);
    EXPECT_EQ(c.tooLong, 1);
    EXPECT_EQ(c.listFull, 2);
    EXPECT_EQ(
        importSummary(c),
        "Added 2 phrases; skipped 7: 1 too long for two rows of 16, 1 with no letter A-Z, "
        "1 with fewer than 4 letters, 2 already in the list, 2 because the list is full at 500.");
}

TEST(ImportPlan, SummaryNamesOnlyWhatHappened) {
    // Counts start at zero. A reason with a zero count is left out of the sentence, and with
    // nothing skipped the whole second half goes.
    ImportCounts c;
    c.added = 1;
    EXPECT_EQ(importSummary(c), "Added 1 phrase.");
    c.added = 0;
    // Zero takes the plural, "0 phrases"; the singular is for exactly one.
    c.noLetter = 3;
    EXPECT_EQ(importSummary(c), "Added 0 phrases; skipped 3: 3 with no letter A-Z.");
}

// ---- KVTML --------------------------------------------------------------------

TEST(WordListReader, KvtmlGivesTheFirstTranslationOfEveryEntry) {
    TestFolder folder;
    const fs::path file = folder / "Spanish.kvtml";
    // Entry 1 lists translation 1 first, so the reader has to choose by id and not by position.
    // Entry 4 has no translation 0 and is passed over without being counted. The entries under
    // lessons are mere references with no text. The DOCTYPE names an outside DTD but declares no
    // entities, so it is accepted.
    topics_test::writeBytes(file, R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><title>Week 3</title></information>
  <identifiers>
    <identifier id="0"><name>Spanish</name><locale>es</locale></identifier>
    <identifier id="1"><name>English</name><locale>en</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>la mañana</text></translation>
      <translation id="1"><text>the morning</text></translation>
    </entry>
    <entry id="1">
      <translation id="1"><text>only English here</text></translation>
      <translation id="0"><text>los ferrocarriles transcontinentales</text></translation>
    </entry>
    <entry id="2">
      <translation id="0"><text>el murciélago &amp; <![CDATA[el búho]]></text></translation>
    </entry>
    <entry id="3">
      <translation id="0"><text>La Mañana</text></translation>
    </entry>
    <entry id="4">
      <translation id="1"><text>no translation 0</text></translation>
    </entry>
    <entry id="5">
      <translation id="0"><text>el ferrocarril subterráneo</text></translation>
    </entry>
  </entries>
  <lessons><container><name>Lesson 1</name><entry id="0"/><entry id="5"/></container></lessons>
</kvtml>
)");
    ImportPlan plan;
    EXPECT_EQ(importWordListFile(file, plan), WordListFormat::Kvtml);
    // The '&' in entry 2 is dropped, which leaves EL MURCIELAGO EL BUHO, 21 characters. The cut
    // after 13 gives rows of 13 and 7. EL FERROCARRIL SUBTERRANEO can only break after 14, because
    // FERROCARRIL SUBTERRANEO alone would be 23.
    EXPECT_EQ(plan.items(), (std::vector<std::string>{"LA MANANA|", "EL MURCIELAGO|EL BUHO",
                                                      "EL FERROCARRIL|SUBTERRANEO"}));
    EXPECT_EQ(plan.counts().tooLong, 1);    // "TRANSCONTINENTALES" is 18
    EXPECT_EQ(plan.counts().duplicate, 1);  // "La Mañana"
    EXPECT_EQ(importSummary(plan.counts()),
              "Added 3 phrases; skipped 2: 1 too long for two rows of 16, 1 already in the list.");
}

TEST(WordListReader, TextIsUtf8OrAnOlderWindowsList) {
    struct Case {
        // This is a std::string because the UTF-16 case holds null bytes. Its length of 16 is
        // given by hand: 2 bytes of byte order mark, 12 for DESERT and 2 for the line end. The
        // cases also cover the three line ends: CR LF, LF and a lone CR.
        std::string bytes;
        std::vector<std::string> items;
    } cases[] = {
        {"caf\xC3\xA9 cr\xC3\xA8me\r\nna\xC3\xAFve\r\n", {"CAFE CREME|", "NAIVE|"}},
        {"\xEF\xBB\xBF"
         "Gr\xC3\xBC\xC3\x9F Gott\n",
         {"GRUSS GOTT|"}},
        // Not UTF-8: read as Windows-1252 (e-grave, curly apostrophe).
        {"caf\xE9 cr\xE8me\rrock \x92n\x92 roll\n", {"CAFE CREME|", "ROCK 'N' ROLL|"}},
        {std::string("\xFF\xFE"
                     "d\0e\0s\0e\0r\0t\0\n\0",
                     16),
         {"DESERT|"}},
        {"   # a comment\n\t\n  canyon  \n#canyon\n", {"CANYON|"}},
        // Letters beyond the folding table that carry marks count as their base letter.
        {"Vi\xE1\xBB\x87t Nam\n", {"VIET NAM|"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importBytes(c.bytes, "list.txt").items(), c.items) << c.bytes;
}

TEST(WordListReader, TheContentsDecideWithoutAKnownExtension) {
    // The extension .xml is not one that settles the format, so the kvtml root element does. A
    // name ending in .kvtml does settle it: plain words under such a name are refused in the next
    // test.
    EXPECT_EQ(importBytes("<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>"
                          "prairie</text></translation></entry></entries></kvtml>",
                          "list.xml")
                  .items(),
              std::vector<std::string>{"PRAIRIE|"});
    EXPECT_EQ(importBytes("prairie\n", "list").items(), std::vector<std::string>{"PRAIRIE|"});
}

// ---- what is refused ----------------------------------------------------------

TEST(WordListReader, BadFilesAreRefusedWithTheReason) {
    TestFolder folder;
    // Entity a holds 10 letters and each later one refers ten times to the one before, so b stands
    // for 100 and j for 10 to the power of 10. The file is tiny, but expanding it would exhaust
    // memory. It has to be refused for declaring entities at all.
    std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    // The step assigns the present letter to prev and then moves n on, so each entity refers to
    // the one declared just before it.
    for (char n = 'b', prev = 'a'; n <= 'j'; prev = n++)
        bomb += std::string("<!ENTITY ") + n + " \"" + [&] {
            std::string refs;
            for (int i = 0; i < 10; ++i) refs += std::string("&") + prev + ";";
            return refs;
        }() + "\">\n";
    bomb +=
        "]>\n<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>&j;</text>"
        "</translation></entry></entries></kvtml>\n";

    struct Case {
        const char* name;
        // The explicit lengths, 16 and 6, keep the null bytes inside the picture and wide cases; a
        // plain literal would stop at the first one. In latin1.kvtml no encoding is declared, so
        // XML takes it as UTF-8, where a lone E9 byte is malformed.
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"bomb.kvtml", bomb, "declares XML entities"},
        {"cut.kvtml", "<kvtml version=\"2.0\"><entries><entry>", "not well-formed XML (line 1"},
        {"tags.kvtml", "<kvtml><entries></kvtml>", "not well-formed XML"},
        {"latin1.kvtml",
         "<kvtml><entries><entry><translation id=\"0\"><text>caf\xE9</text>"
         "</translation></entry></entries></kvtml>",
         "not well-formed XML"},
        {"page.kvtml", "<html><body>words</body></html>", "not a KDE vocabulary file"},
        {"old.kvtml", "<kvtml version=\"1.0\"><e><o>word</o></e></kvtml>", "only KVTML 2.0"},
        {"words.kvtml", "just some words\n", "not a KDE vocabulary file"},
        {"empty.kvtml", "", "not a KDE vocabulary file"},
        {"picture.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "not a text file"},
        {"wide.txt", std::string("\xFF\xFEw\0\0\0", 6), "not a text file"},
    };
    for (const auto& c : cases) {
        topics_test::writeBytes(folder / c.name, c.bytes);
        const std::string why = refusal(folder / c.name);
        // The message is shown to the user as it stands, so it has to name the file as well as the
        // reason.
        EXPECT_NE(why.find(c.name), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(WordListReader, OversizedFifosFoldersAndMissingFilesAreRefused) {
    TestFolder folder;
    // 100 MB that take no room: only the first 8 MB and a byte are ever read.
    const fs::path huge = folder / "huge.txt";
    topics_test::writeBytes(huge, "");
    // Extending the file sets its length without writing the data, so the test stays quick.
    fs::resize_file(huge, std::uintmax_t(100) << 20);
    EXPECT_NE(refusal(huge).find("larger than 8 MB"), std::string::npos);

    const fs::path fifo = folder / "pipe.txt";
    // Opening a FIFO for reading normally waits until someone writes, and here nobody does. A
    // reader that opened it in the plain way would block the whole test run.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(refusal(fifo).find("not a regular file"), std::string::npos);  // and no hang

    fs::create_directory(folder / "dir.txt");
    // The name ends in .txt, so the kind of file has to be checked and not just its extension.
    EXPECT_NE(refusal(folder / "dir.txt").find("not a regular file"), std::string::npos);
    // This reason is the operating system's own wording for a path that does not exist.
    EXPECT_NE(refusal(folder / "missing.txt").find("No such file"), std::string::npos);
}
