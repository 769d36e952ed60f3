// Picking phrases, remembering them in the file, and drawing random topics.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include <cstring>
#include <set>

#include "TestFolder.hpp"
#include "WordListClass.hpp"

using namespace sagerun;
using topics_test::listFolder;
using topics_test::TestFolder;
using topics_test::writeBytes;

namespace {

// A topic of `n` distinct phrases ("PHRASE ABCD", ...), marks as given.
TWordEntries makeTopic(int n, bool used = false) {
    // Value initialisation leaves the entries from n on blank and unmarked, so they count neither
    // as phrases nor as used ones.
    TWordEntries e{};
    for (int k = 0; k < n; ++k) {
        std::string word;
        // The loop writes k in base 26 with the lowest digit first, padded to four letters: 0
        // gives "AAAA", 27 gives "BBAA" and 499 gives "FTAA". Two different k below 26^4 therefore
        // never share a word.
        for (int v = k, i = 0; i < 4; ++i, v /= 26) word += static_cast<char>('A' + v % 26);
        // Both rows go through centreRow, so a test that compares a row of such a topic must
        // centre its expected text too.
        e[k] = {centreRow("PHRASE"), centreRow(word), used};
    }
    return e;
}

// The upper row is the same throughout a makeTopic topic, so the lower row is what tells two
// phrases apart; the bar keeps the two rows from running together.
std::string phraseOf(const TWordList& w) { return w.CurrentUpWord() + "|" + w.CurrentLowWord(); }

// This walks the whole array and not just the first n entries, so a mark set by mistake on a blank
// entry would show up in the count too.
int usedCount(const TWordEntries& e) {
    int n = 0;
    for (const auto& x : e) n += x.Used ? 1 : 0;
    return n;
}

}  // namespace

// The picks stop at 80 percent of the topic. Before the last checked pick, 7 of 10 (0.7) or 399 of
// 500 (0.798) phrases are marked, both still under 0.8, so no reset may yet have brought an old
// phrase back.
TEST(NextPhrase, NoRepeatBeforeTheResetShare) {
    struct {
        int phrases;
        int distinctPicks;
    } cases[] = {{10, 8}, {500, 400}};
    for (auto c : cases) {
        // Five seeds keep the test from passing through one lucky order of picks. Folder, file and
        // list are made anew for each seed, because the marks of the run before would otherwise be
        // loaded from the file.
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            TestFolder dir;
            writeTopicFile(dir / "T.lsd", makeTopic(c.phrases));
            RandomSource random(seed);
            TWordList list(random);
            list.LoadTopic(dir / "T.lsd");
            EXPECT_EQ(list.PhraseCount(), c.phrases);
            std::set<std::string> seen;
            for (int i = 0; i < c.distinctPicks; ++i) {
                list.NextPhrase();
                // The second member of the insert result is false when the phrase is already in
                // the set, which is how a repeat is noticed.
                EXPECT_TRUE(seen.insert(phraseOf(list)).second)
                    << "repeat at pick " << i + 1 << " of " << c.phrases << ", seed " << seed;
            }
            EXPECT_FALSE(list.HasWarning());
        }
    }
}

// Each pick has to save the marks at once, including the picks that clear them first. The file is
// read back independently of the list and compared entry by entry with what the list holds in
// memory.
TEST(NextPhrase, FileOnDiskEqualsEntriesAfterEveryPick) {
    TestFolder dir;
    writeTopicFile(dir / "T.lsd", makeTopic(10));
    RandomSource random(7);
    TWordList list(random);
    list.LoadTopic(dir / "T.lsd");
    // Ten phrases can take at most ten marks between two resets, so 25 picks cannot pass without
    // clearing them at least twice.
    for (int i = 0; i < 25; ++i) {  // crosses several resets
        list.NextPhrase();
        ASSERT_EQ(readTopicFile(dir / "T.lsd"), list.Entries()) << "after pick " << i + 1;
        // The picked phrase is one of the topic's and is marked.
        bool found = false;
        // The flag is copied from the matching entry, so it ends up false both when the phrase is
        // not in the topic and when it is there but was left unmarked.
        for (const auto& e : list.Entries())
            if (e.UpWord == list.CurrentUpWord() && e.LowWord == list.CurrentLowWord()) found = e.Used;
        EXPECT_TRUE(found);
    }
    // No temporary files are left behind.
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"T.lsd"});
}

// With all ten phrases marked there is nothing left to choose from, so the pick must clear the
// marks before it draws.
TEST(NextPhrase, AllUsedTopicIsResetFirst) {
    TestFolder dir;
    writeTopicFile(dir / "T.lsd", makeTopic(10, true));
    RandomSource random(3);
    TWordList list(random);
    list.LoadTopic(dir / "T.lsd");
    // Loading alone must not clear the marks; the reset belongs to the next pick.
    EXPECT_EQ(usedCount(list.Entries()), 10);
    list.NextPhrase();
    // Ten marks are cleared and the new pick sets its own, which leaves exactly one. Zero would
    // mean the pick was cleared along with the rest, eleven is impossible with ten phrases.
    EXPECT_EQ(usedCount(list.Entries()), 1);
    EXPECT_EQ(usedCount(readTopicFile(dir / "T.lsd")), 1);
}

// The inner block destroys the first list before the second one is made, so the file is the only
// way the marks can travel from one to the other. The random source is shared and simply carries
// on, so the second list does not replay the first one's draws.
TEST(NextPhrase, MarksSurviveARestart) {
    TestFolder dir;
    writeTopicFile(dir / "T.lsd", makeTopic(20));
    RandomSource random(11);
    std::set<std::string> firstGame;
    {
        TWordList list(random);
        list.LoadTopic(dir / "T.lsd");
        for (int i = 0; i < 10; ++i) {
            list.NextPhrase();
            firstGame.insert(phraseOf(list));
        }
    }
    TWordList again(random);
    again.LoadTopic(dir / "T.lsd");
    EXPECT_EQ(usedCount(again.Entries()), 10);
    // Before the sixth of these picks 15 of 20 phrases are marked, a share of 0.75, so none of the
    // six may follow a reset and return a phrase of the first game.
    for (int i = 0; i < 6; ++i) {  // 16 of 20 used stays below 0.8
        again.NextPhrase();
        EXPECT_EQ(firstGame.count(phraseOf(again)), 0u);
    }
}

// Two kinds of topic give the picker nothing to play: one that is blank throughout, and one whose
// rows hold characters but no letter. In both cases the title phrase stands in, and the file must
// still agree with the entries in memory.
TEST(NextPhrase, DefaultTitlePhraseForTopicsWithoutPlayablePhrases) {
    TWordEntries noLetters{};
    // The apostrophe moves one place to the right with each row, from no leading spaces at k = 0
    // to nine at k = 9, so the rows differ in text and length while none has a letter.
    for (int k = 0; k < 10; ++k) noLetters[k] = {"      --", std::string(k, ' ') + "'", false};
    struct {
        const char* name;
        TWordEntries entries;
    } cases[] = {{"zero bytes", TWordEntries{}}, {"rows without letters", noLetters}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        writeTopicFile(dir / "T.lsd", c.entries);
        RandomSource random(5);
        TWordList list(random);
        list.LoadTopic(dir / "T.lsd");
        for (int i = 0; i < 12; ++i) {
            list.NextPhrase();
            EXPECT_EQ(list.CurrentUpWord(), "SAGERUN");
            EXPECT_EQ(list.CurrentLowWord(), "NEW HANGMAN GAME");
            EXPECT_EQ(readTopicFile(dir / "T.lsd"), list.Entries());
        }
    }
}

// Without a loaded topic there is no file to save marks to. The pick must not report that as a
// failed write, hence the check that no warning is waiting.
TEST(NextPhrase, NothingLoadedGivesTheTitlePhraseAndWritesNothing) {
    RandomSource random(1);
    TWordList list(random);
    list.NextPhrase();
    EXPECT_EQ(list.CurrentUpWord(), "SAGERUN");
    EXPECT_FALSE(list.HasWarning());
}

TEST(NextPhrase, OversizedLengthBytesNeverGiveLongRows) {
    // The size is 500 entries of 35 bytes. An entry is a length byte and 16 characters for the
    // upper row, the same again for the lower row, and one last byte that stays zero here.
    std::string b(17500, '\0');
    for (int k = 0; k < 10; ++k) {
        char* e = &b[static_cast<std::size_t>(k) * 35];
        // Both length bytes claim more than the 16 characters a row has room for: 200 is far
        // beyond it and 17 is just one too many. Taken at their word they would pull bytes of the
        // neighbouring fields into the row.
        e[0] = static_cast<char>(200);
        std::memset(e + 1, 'A' + k, 16);
        e[17] = static_cast<char>(17);
        std::memset(e + 18, 'B' + k, 16);
    }
    TestFolder dir;
    writeBytes(dir / "T.lsd", b);
    RandomSource random(2);
    TWordList list(random);
    list.LoadTopic(dir / "T.lsd");
    for (int i = 0; i < 10; ++i) {
        list.NextPhrase();
        // Each row is filled with 16 letters, so a length cut down to the field gives exactly 16.
        EXPECT_EQ(list.CurrentUpWord().size(), 16u);
        EXPECT_EQ(list.CurrentLowWord().size(), 16u);
    }
}

TEST(WriteBack, FailureStillPlaysThePhraseAndWarnsOnce) {
    TestFolder dir;
    std::filesystem::create_directory(dir / "topics");
    // The topic lies in a subfolder so that this folder can be removed later while the test folder
    // itself stays.
    writeTopicFile(dir / "topics" / "T.lsd", makeTopic(10));
    RandomSource random(9);
    TWordList list(random);
    list.LoadTopic(dir / "topics" / "T.lsd");
    // The file's folder disappears under the game (as when a disk goes away).
    std::filesystem::remove_all(dir / "topics");
    // By now the topic is in memory, so the pick can succeed although saving its mark cannot. The
    // failure must come out as a warning and not as an exception, or the game would stop over it.
    EXPECT_NO_THROW(list.NextPhrase());
    EXPECT_EQ(list.CurrentUpWord(), centreRow("PHRASE"));
    ASSERT_TRUE(list.HasWarning());
    // Taking the warning also clears it, which is why the second call below has to return an empty
    // text.
    std::string warning = list.TakeWarning();
    EXPECT_NE(warning.find("T.lsd"), std::string::npos) << warning;
    EXPECT_TRUE(list.TakeWarning().empty());  // shown once
    EXPECT_EQ(usedCount(list.Entries()), 1);   // the pick is still remembered in memory
}

// The child reports through its exit code: 0 needs dropped rights, a folder that really refuses
// writes, a phrase, a warning naming the file and an unchanged file. It leaves through _Exit,
// which runs no destructors, so the folder object that the parent still uses is not torn down in
// the child. The marks set there do not reach the parent's list either.
TEST(WriteBack, ReadOnlyFolderKeepsTheOldFileWhole) {
    TestFolder dir;
    std::filesystem::create_directory(dir / "ro");
    writeTopicFile(dir / "ro" / "T.lsd", makeTopic(10));
    RandomSource random(4);
    TWordList list(random);
    list.LoadTopic(dir / "ro" / "T.lsd");
    ::chmod((dir / "ro").c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    // The pick runs in a child process without root rights, where the
    // folder's permission bits apply.
    EXPECT_EXIT(
        {
            bool ok = topics_test::dropRootRights() && !topics_test::canStillWrite(dir / "ro");
            list.NextPhrase();
            ok = ok && !list.CurrentUpWord().empty();
            ok = ok && list.TakeWarning().find("T.lsd") != std::string::npos;
            ok = ok && readTopicFile(dir / "ro" / "T.lsd") == makeTopic(10);
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A failed load must change nothing: neither the file name nor the phrases of the topic loaded
// before. Otherwise the next pick could save one topic's entries into another topic's file.
TEST(LoadTopic, FailuresNameTheFileAndKeepThePreviousTopic) {
    TestFolder dir;
    writeTopicFile(dir / "Good.lsd", makeTopic(10));
    writeBytes(dir / "Short.lsd", std::string(100, '\0'));
    // The target has the full 17500 bytes, so when loading through the link fails, the size cannot
    // be the reason; the link itself is refused.
    writeBytes(dir / "Target.lsd", std::string(17500, '\0'));
    std::filesystem::create_symlink(dir / "Target.lsd", dir / "Link.lsd");
    RandomSource random(1);
    TWordList list(random);
    list.LoadTopic(dir / "Good.lsd");
    for (const char* name : {"Short.lsd", "Missing.lsd", "Link.lsd"}) {
        SCOPED_TRACE(name);
        try {
            list.LoadTopic(dir / name);
            // This line is reached only when LoadTopic returns normally, which would be the error
            // here.
            ADD_FAILURE() << "no error";
        } catch (const TopicFileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(list.LoadedFileName(), dir / "Good.lsd");
        EXPECT_EQ(list.PhraseCount(), 10);
    }
    // The next pick writes the good topic back to its own file only.
    list.NextPhrase();
    // The pick changes a mark, so this equality shows that the save went to Good.lsd after three
    // failed loads in between.
    EXPECT_EQ(readTopicFile(dir / "Good.lsd"), list.Entries());
    EXPECT_EQ(topics_test::readBytes(dir / "Short.lsd").size(), 100u);
}

// The name asked for and the name on disk differ only in "the" and "The". The list must keep the
// disk's spelling, because saving under the requested one would create a second file where letter
// case counts.
TEST(LoadTopic, FindsTheFileWhateverTheLetterCaseAndWritesBackToIt) {
    TestFolder dir;
    writeTopicFile(dir / "Songs of The Beatles.lsd", makeTopic(10));
    RandomSource random(1);
    TWordList list(random);
    list.LoadTopic(dir / "Songs of the Beatles.lsd");
    EXPECT_EQ(list.LoadedFileName(), dir / "Songs of The Beatles.lsd");
    list.NextPhrase();
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"Songs of The Beatles.lsd"});
    EXPECT_EQ(readTopicFile(dir / "Songs of The Beatles.lsd"), list.Entries());
}

// ---- random topic list ------------------------------------------------------

class RandomTopic : public ::testing::Test {
protected:
    // The topics have 10, 12, 13, 14 and 15 phrases, so a phrase count alone tells which file was
    // loaded. "Both" exists in the two topic folders, and "Damaged" is only five bytes long.
    // Loading "Previous" first gives the failing draws a topic to keep.
    void SetUp() override {
        for (auto p : {save, def, misc}) std::filesystem::create_directories(p);
        writeTopicFile(def / "Previous.lsd", makeTopic(10));
        writeTopicFile(def / "Songs of The Beatles.lsd", makeTopic(12));
        writeTopicFile(misc / "Birds.lsd", makeTopic(13));
        writeTopicFile(def / "Both.lsd", makeTopic(14));
        writeTopicFile(misc / "Both.lsd", makeTopic(15));
        writeBytes(misc / "Damaged.lsd", "short");
        list.LoadTopic(def / "Previous.lsd");
    }
    RandomTopicDraw draw(const char* player = "JOHN") { return list.DrawRandomTopic(save, player, def, misc); }

    TestFolder dir;
    // Members are initialised in the order they are declared, so dir has to stand before the paths
    // built from it, and random before the list that is constructed with it.
    std::filesystem::path save = dir / "SAVE", def = dir / "DEFTOPIC", misc = dir / "MISCTOPIC";
    RandomSource random{1};
    TWordList list{random};
};

TEST_F(RandomTopic, PlayerListFirstThenTheDefaultList) {
    // A list with a single name makes the outcome certain, so the checks do not depend on what the
    // random source gives.
    writeBytes(save / "RandomAllList.dat", "Birds\r\n");
    RandomTopicDraw d = draw();
    EXPECT_EQ(d.Name, "Birds");
    EXPECT_EQ(d.Caption, "BIRDS");
    EXPECT_TRUE(d.Loaded);
    EXPECT_EQ(list.LoadedFileName(), misc / "Birds.lsd");

    writeBytes(save / "JOHN_RandomList.dat", "Songs of the Beatles\r\n");
    d = draw();
    // The caption is the name from the list in capitals, while the loaded file name below keeps
    // the spelling found on disk.
    EXPECT_EQ(d.Caption, "SONGS OF THE BEATLES");
    EXPECT_TRUE(d.Loaded);
    EXPECT_EQ(list.LoadedFileName(), def / "Songs of The Beatles.lsd");
    EXPECT_EQ(list.PhraseCount(), 12);

    d = draw("MARY");  // MARY has no list of her own
    EXPECT_EQ(d.Name, "Birds");
}

// The lower-case name matches a file in either folder, so only the order of the folders can decide
// between them.
TEST_F(RandomTopic, BuiltInFolderWinsOverTheExtraFolder) {
    writeBytes(save / "JOHN_RandomList.dat", "both\r\n");
    EXPECT_TRUE(draw().Loaded);
    EXPECT_EQ(list.LoadedFileName(), def / "Both.lsd");
}

// A list naming nothing playable keeps the topic loaded before; each name
// that is no topic is told once, a blank line is no name at all.
TEST_F(RandomTopic, NamesWithoutAFileKeepThePreviousTopic) {
    // Joined to a topic folder, "../MISCTOPIC/Birds" would lead to a file that exists. It must be
    // refused all the same, since a list entry is a topic name and not a path.
    for (const char* line : {"No Such Topic", "", "../DEFTOPIC/Birds", "../MISCTOPIC/Birds"}) {
        SCOPED_TRACE(line);
        writeBytes(save / "JOHN_RandomList.dat", std::string(line) + "\r\n");
        RandomTopicDraw d = draw();
        EXPECT_EQ(d.Name, line);
        EXPECT_FALSE(d.Loaded);
        EXPECT_EQ(list.LoadedFileName(), def / "Previous.lsd");
        const std::string told = list.TakeWarning();
        if (*line) {
            EXPECT_NE(told.find(std::string("\"") + line + "\""), std::string::npos) << told;
            // The second draw meets the same bad name again and must stay silent. The list object
            // lives through the whole loop, so each later line also has to bring its own first
            // warning.
            draw();
            EXPECT_FALSE(list.HasWarning()) << "told twice";
        } else {
            EXPECT_TRUE(told.empty()) << told;
        }
    }
}

// Missing and damaged topics are skipped: every draw plays one of the good
// ones, and the bad ones are told once, together.
TEST_F(RandomTopic, MissingAndDamagedTopicsAreSkippedAndToldOnce) {
    // Two of the five lines are bad topics, one is blank and two are good, so a draw that lands on
    // a bad or blank line has to go on to another.
    writeBytes(save / "JOHN_RandomList.dat", "Gone\r\nDamaged\r\nBirds\r\n\r\nPrevious\r\n");
    std::set<std::string> played;
    std::string told;
    for (int i = 0; i < 60; ++i) {
        const RandomTopicDraw d = draw();
        ASSERT_TRUE(d.Loaded) << d.Name;
        played.insert(d.Name);
        // The warning may come with whichever draw first meets the bad names, so the texts of all
        // 60 draws are joined before counting.
        told += list.TakeWarning();
    }
    EXPECT_EQ(played, (std::set<std::string>{"Birds", "Previous"}));
    auto count = [&told](const std::string& what) {
        int n = 0;
        // The search resumes one character after each hit, so the loop ends once no further match
        // is found.
        for (auto at = told.find(what); at != std::string::npos; at = told.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"Gone\":"), 1) << told;
    EXPECT_EQ(count("\"Damaged\":"), 1) << told;
}

// With nothing but bad names in the list, a single draw has to try both before it gives up, and
// one warning text must name the two of them.
TEST_F(RandomTopic, TheSkipWarningNamesEachBadTopicAndWhy) {
    writeBytes(save / "JOHN_RandomList.dat", "Gone\r\nDamaged\r\n");
    const RandomTopicDraw d = draw();
    EXPECT_FALSE(d.Loaded);
    EXPECT_EQ(list.LoadedFileName(), def / "Previous.lsd");
    const std::string told = list.TakeWarning();
    EXPECT_NE(told.find("\"Gone\""), std::string::npos) << told;
    EXPECT_NE(told.find("Damaged.lsd"), std::string::npos) << told;
    draw();
    EXPECT_FALSE(list.HasWarning());
}

TEST_F(RandomTopic, DamagedTopicWarnsAndKeepsThePreviousTopic) {
    writeBytes(save / "JOHN_RandomList.dat", "Damaged\r\n");
    RandomTopicDraw d = draw();
    EXPECT_FALSE(d.Loaded);
    EXPECT_EQ(list.LoadedFileName(), def / "Previous.lsd");
    EXPECT_NE(list.TakeWarning().find("Damaged.lsd"), std::string::npos);
}

// No list file and an empty list file both give an empty name and leave the loaded topic alone.
// The missing file is also reported, under the name of the default list, which is the last one
// looked for.
TEST_F(RandomTopic, NoListAtAllWarnsAndLoadsNothing) {
    RandomTopicDraw d = draw();
    EXPECT_TRUE(d.Name.empty());
    EXPECT_FALSE(d.Loaded);
    EXPECT_NE(list.TakeWarning().find("RandomAllList.dat"), std::string::npos);
    writeBytes(save / "RandomAllList.dat", "");
    d = draw();
    EXPECT_TRUE(d.Name.empty());
    EXPECT_EQ(list.LoadedFileName(), def / "Previous.lsd");
}

TEST_F(RandomTopic, DrawsEveryLineOfTheList) {
    writeBytes(save / "JOHN_RandomList.dat", "Birds\r\nPrevious\r\nBoth\r\n");
    std::set<std::string> names;
    // The fixture seeds its random source with 1, so these 100 draws come out the same on each run
    // and the test cannot fail by chance now and then.
    for (int i = 0; i < 100; ++i) names.insert(draw().Name);
    EXPECT_EQ(names, (std::set<std::string>{"Birds", "Previous", "Both"}));
}
