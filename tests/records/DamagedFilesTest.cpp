// Damaged record files never stop the game: the bad file is kept aside once
// as "<file>.bad", the game goes on with what it could read or the defaults,
// and the load returns one message for one message box.

#include <gtest/gtest.h>

#include <functional>

#include "RecordTestKit.hpp"
#include "records/GameOptionsClass.hpp"
#include "records/GameSaveClass.hpp"
#include "records/HighScoresClass.hpp"
#include "records/NameListClass.hpp"

using namespace sagerun;
using namespace records_test;
namespace fs = std::filesystem;

namespace {

// Runs damaged, good and missing record files through the game's own loading code and compares
// what is left in memory and on disk. Each loader below points a fresh record object at a test
// folder, loads once and boils the outcome down to a note and a short summary string. That common
// shape lets one table drive player lists, options, score tables and saves alike. The table test
// loads twice per case: the first load may set a file aside, the second must find nothing more to
// report.
struct Loaded {
    RecordNote note;
    std::string summary;  // what the game goes on with
};

Loaded loadNames(const fs::path& dir) {
    TNameList l;
    l.FileName = dir / "Names.dat";
    // The load runs while r is being built, so the names collected below are those it left behind.
    // Slots count from 1, and six empty ones give just five commas.
    Loaded r{l.LoadNames(), ""};
    for (int k = 1; k <= 6; ++k) r.summary += l.Name(k) + (k < 6 ? "," : "");
    return r;
}

Loaded loadOptions(const fs::path& dir) {
    TGameOptions o;
    o.SaveFilePath = dir;
    Loaded r{o.LoadOptions(), ""};
    // Sound and music share a group, and so do the two volumes: "11 64 1 1" means both on, effects
    // at 6, music at 4, full screen on, player 1.
    r.summary = std::to_string(o.Sound) + std::to_string(o.Music) + " " + std::to_string(o.SFXVolume) +
                std::to_string(o.MusicVolume) + " " + std::to_string(o.FullScreen) + " " +
                std::to_string(o.PlayerIndex);
    return r;
}

Loaded loadCareerTable(const fs::path& dir) {
    THighScores h;
    h.CareerModeFileName = dir / "Career.hsd";
    h.SinglePlayerModeFileName = dir / "1Player.hsd";
    h.VsCompModeFileName = dir / "VsComp.hsd";
    // LoadTables reads all three files, though only the career table is summed up. In the table
    // cases the other two are missing, which must not add a message of its own.
    Loaded r{h.LoadTables(), ""};
    // The first and last rows are enough to tell the defaults from a loaded table.
    r.summary = h.RowText(hfCareer, 1) + " | " + h.RowText(hfCareer, 8);
    return r;
}

Loaded loadPatSave(const fs::path& dir) {
    TGameSave s;
    s.SavePath = dir;
    Loaded r{s.LoadSave("PAT"), ""};
    // SaveExists is asked after the load, so a save that was just set aside counts as "no save".
    // The level in memory is added in either case, to show that a refused save leaves it at 1.
    r.summary = s.SaveExists("PAT") ? "save, level " + std::to_string(s.Level) : "no save";
    r.summary += ", memory level " + std::to_string(s.Level);
    return r;
}

std::string goodHsd(std::int32_t top) {
    THighScoreTable t = defaultHighScoreTable(hfCareer);
    // Only the top row is replaced. The 9000 used below beats the default top score of 7000, so
    // the table stays in descending order.
    t[0] = {"PAT", top};
    const auto b = encodeHighScoreTable(t);
    return std::string(b.begin(), b.end());
}

std::string goodSave(std::int32_t level) {
    TGameSaveRecord r;
    r.Level = level;
    const auto b = encodeGameSave(r);
    return std::string(b.begin(), b.end());
}

}  // namespace

TEST(DamagedFiles, Table) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;  // what the file holds before the start
        std::function<Loaded(const fs::path&)> load;
        std::string goesOnWith;
        const char* message;       // a piece of the message; "" for no message
        bool keptAsBad;            // the bytes are found in "<file>.bad" afterwards
        std::string onDiskAfter;   // the file's bytes afterwards; "-" for no file
    };
    const std::string names84 = Bytes(84).str(0, "ANN").str(13, "BOB").text();
    // Slots start 13 bytes apart, at 0, 13 and 26. Only the middle name is unacceptable, so its
    // neighbours must survive.
    const std::string namesOneBad = Bytes(84).str(0, "ANN").str(13, "../X").str(26, "CAT").text();
    // This name has 13 characters; the expected result keeps the first 12, "ANNABELLELEE".
    const std::string namesLong = Bytes(84).str(0, "ANNABELLELEEX").text();
    // Offsets 0 and 1 hold sound and music, 4 and 8 the volumes, 12 full screen and 13 the player.
    // This record therefore sums up as "10 23 0 2".
    const std::string optionsGood = Bytes(16).u8(0, 1).i32(4, 2).i32(8, 3).u8(13, 2).text();
    const std::string optionsDefault = Bytes(16).u8(0, 1).u8(1, 1).i32(4, 6).i32(8, 4).u8(12, 1).u8(13, 1).text();
    const std::string badHsd = [] {
        std::string s = goodHsd(9000);
        // The eight scores start at 2048, four bytes each, so the last begins at 2048 + 4 * 7 =
        // 2076. Its highest byte is at 2079, where 0x80 sets the sign bit.
        s[2048 + 4 * 7 + 3] = '\x80';  // the last score negative
        return s;
    }();
    const std::string badSave = [] {
        std::string s = goodSave(5);
        s[12] = 7;  // item 1 is no kind of item
        return s;
    }();

    // How much is lost depends on the record. A player list of full length loses only the faulty
    // slot or the surplus letters and is rewritten, while options and score tables fall back to
    // their defaults as a whole. A refused save leaves no file behind. Missing files are no
    // damage: options and score tables are then written with defaults, but no player list or save
    // is created.
    const std::vector<Case> cases = {
        // The player list.
        {"names missing", "Names.dat", "", loadNames, ",,,,,", "", false, "-"},
        {"names good", "Names.dat", names84, loadNames, "ANN,BOB,,,,", "", false, names84},
        {"names empty file", "Names.dat", "", loadNames, ",,,,,", "0 of its 84 bytes", true, "-"},
        {"names short", "Names.dat", names84.substr(0, 50), loadNames, ",,,,,", "50 of its 84", true, "-"},
        {"names one bad slot", "Names.dat", namesOneBad, loadNames, "ANN,,CAT,,,", "slot 2", true,
         Bytes(84).str(0, "ANN").str(26, "CAT").text()},
        {"names length 13", "Names.dat", namesLong, loadNames, "ANNABELLELEE,,,,,", "13 characters", true,
         Bytes(84).str(0, "ANNABELLELEE").text()},
        // The options.
        {"options missing", "Options.dat", "", loadOptions, "11 64 1 1", "", false, optionsDefault},
        {"options good", "Options.dat", optionsGood, loadOptions, "10 23 0 2", "", false, optionsGood},
        {"options short", "Options.dat", optionsGood.substr(0, 9), loadOptions, "11 64 1 1", "9 of its 16",
         true, optionsDefault},
        {"options volume 0", "Options.dat", Bytes(16).i32(4, 0).i32(8, 3).text(), loadOptions, "11 64 1 1",
         "not 1 to 7", true, optionsDefault},
        // A hall of fame table.
        {"table missing", "Career.hsd", "", loadCareerTable, "1. ANONYMOUS - $7000 | 8. ANONYMOUS - $500", "",
         false, "*"},
        {"table good", "Career.hsd", goodHsd(9000), loadCareerTable, "1. PAT - $9000 | 8. ANONYMOUS - $500", "",
         false, goodHsd(9000)},
        {"table short", "Career.hsd", goodHsd(9000).substr(0, 2079), loadCareerTable,
         "1. ANONYMOUS - $7000 | 8. ANONYMOUS - $500", "2079 of its 2080", true, "*"},
        {"table negative", "Career.hsd", badHsd, loadCareerTable, "1. ANONYMOUS - $7000 | 8. ANONYMOUS - $500",
         "negative", true, "*"},
        // A career save.
        {"save missing", "PAT.sav", "", loadPatSave, "no save, memory level 1", "", false, "-"},
        {"save good", "PAT.sav", goodSave(5), loadPatSave, "save, level 5, memory level 5", "", false, goodSave(5)},
        {"save short", "PAT.sav", goodSave(5).substr(0, 555), loadPatSave, "no save, memory level 1",
         "555 of its 556", true, "-"},
        {"save bad item", "PAT.sav", badSave, loadPatSave, "no save, memory level 1", "item 1 is 7", true, "-"},
        {"save level 31", "PAT.sav", goodSave(5).replace(0, 1, "\x1f"), loadPatSave, "no save, memory level 1",
         "level is 31", true, "-"},
    };
    const std::string defaultCareer = [] {
        const auto b = encodeHighScoreTable(defaultHighScoreTable(hfCareer));
        return std::string(b.begin(), b.end());
    }();
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's ".bad" file from satisfying the next.
        TestFolder dir;
        // Empty bytes alone can't tell a missing file from one of zero length, so the word
        // "missing" in the case's name decides. Renaming a case can change what it tests.
        const bool present = !c.bytes.empty() || std::string(c.what).find("missing") == std::string::npos;
        if (present) writeBytes(dir / c.file, c.bytes);
        const Loaded got = c.load(dir.path());
        EXPECT_EQ(got.summary, c.goesOnWith) << c.what;
        if (*c.message == '\0') {
            EXPECT_TRUE(got.note.Quiet()) << c.what << ": " << got.note.Message;
        } else {
            EXPECT_EQ(got.note.Status, RecordStatus::Damaged) << c.what;
            EXPECT_NE(got.note.Message.find(c.message), std::string::npos) << c.what << ": " << got.note.Message;
            EXPECT_NE(got.note.Message.find(std::string(c.file) + ".bad"), std::string::npos) << got.note.Message;
            EXPECT_EQ(got.note.Message.find('\n'), std::string::npos) << "one file, one paragraph";
        }
        const fs::path bad = dir / (std::string(c.file) + ".bad");
        EXPECT_EQ(fs::exists(bad), c.keptAsBad) << c.what;
        if (c.keptAsBad) {
            // The copy must hold the bytes as they were before any repair, even where the file
            // itself was rewritten with the good slots.
            EXPECT_EQ(readBytes(bad), c.bytes) << c.what;
        }
        // "*" stands for the encoded default career table, "-" for no file at all.
        const std::string after = c.onDiskAfter == "*" ? defaultCareer : c.onDiskAfter;
        if (after == "-") {
            EXPECT_FALSE(fs::exists(dir / c.file)) << c.what;
        } else {
            EXPECT_EQ(readBytes(dir / c.file), after) << c.what;
        }

        // The next start finds a clean file (or none) and has nothing to say.
        const Loaded next = c.load(dir.path());
        EXPECT_TRUE(next.note.Quiet()) << c.what << " again: " << next.note.Message;
        // The repaired or default file must also load to the same result, or the player would see
        // the records change between two starts.
        EXPECT_EQ(next.summary, c.goesOnWith) << c.what << " again";
    }
}

TEST(DamagedFiles, AFileThatIsALinkOrAFolderIsSetAsideNotFollowed) {
    TestFolder dir;
    // The target has the full 84 bytes of a player list, so its length gives no reason to refuse
    // it; being reached through a link is the reason.
    writeBytes(dir / "elsewhere", std::string(84, '\0'));
    fs::create_symlink(dir / "elsewhere", dir / "Names.dat");
    const Loaded names = loadNames(dir.path());
    EXPECT_EQ(names.note.Status, RecordStatus::Damaged);
    // is_symlink looks at the link itself, so this shows that the link was moved aside and not a
    // copy of its target.
    EXPECT_TRUE(fs::is_symlink(dir / "Names.dat.bad"));
    EXPECT_EQ(readBytes(dir / "elsewhere"), std::string(84, '\0'));

    fs::create_directories(dir / "Options.dat");
    const Loaded options = loadOptions(dir.path());
    EXPECT_EQ(options.note.Status, RecordStatus::Damaged);
    EXPECT_TRUE(fs::is_directory(dir / "Options.dat.bad"));
    // The defaults can only be written as a regular file once the folder has given up the name.
    EXPECT_TRUE(fs::is_regular_file(dir / "Options.dat"));
}

TEST(DamagedFiles, ThreeBadTablesMakeOneMessage) {
    TestFolder dir;
    // Five bytes are too few for any table, so all three fail in the same load. The single note
    // has to name every file set aside.
    for (const char* f : {"Career.hsd", "1Player.hsd", "VsComp.hsd"}) writeBytes(dir / f, "short");
    const Loaded got = loadCareerTable(dir.path());
    EXPECT_EQ(got.note.Status, RecordStatus::Damaged);
    for (const char* f : {"Career.hsd.bad", "1Player.hsd.bad", "VsComp.hsd.bad"}) {
        EXPECT_NE(got.note.Message.find(f), std::string::npos) << got.note.Message;
        EXPECT_TRUE(fs::exists(dir / f));
    }
}
