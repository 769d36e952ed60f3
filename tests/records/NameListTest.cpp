// The player list: its 84-byte record, names as keys, and every change
// written at once.

#include <gtest/gtest.h>

#include "RecordTestKit.hpp"
#include "records/NameListClass.hpp"

using namespace sagerun;
using namespace records_test;

namespace {

// Tests the player list from its raw record up to selection and mouse clicks. The record tests lay
// out bytes, decode them and compare both the names kept and the Fault, since a faulty record can
// still give usable names. The list tests set FileName before the first change, because adding,
// deleting and marking a career write the file at once. Slots in TNameList count from 1, those in
// the record arrays from 0.
Bytes namesRecord(std::initializer_list<std::string> names) {
    Bytes b(kNameListRecordSize);
    std::size_t at = 0;
    for (const auto& n : names) {
        b.str(at, n);
        // A slot is a length byte and 12 characters, so names start at 0, 13, 26 and so on. Six
        // slots end at 78, where the six career bytes begin, so pass at most six names.
        at += kNameSlotSize;
    }
    return b;
}

}  // namespace

TEST(NameRecord, FieldsSitAtTheirOffsets) {
    TNameRecord r;
    // The third slot is empty on purpose: encoding must leave the gap and not move later names up,
    // as their career flags go by position.
    r.Names = {"ABCDEFGHIJKL", "PAT", "", "Z", "12 34", "SIXTH SLOT"};
    r.CareerDone = {true, false, false, true, false, true};
    const auto bytes = encodeNameList(r);
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(bytes[0], 12);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 13), "ABCDEFGHIJKL");
    EXPECT_EQ(bytes[13], 3);
    EXPECT_EQ(std::string(bytes.begin() + 14, bytes.begin() + 17), "PAT");
    EXPECT_EQ(bytes[17], 0);  // unused characters are zero
    EXPECT_EQ(bytes[26], 0);
    EXPECT_EQ(bytes[39], 1);
    EXPECT_EQ(bytes[65], 10);
    EXPECT_EQ((std::vector<int>(bytes.begin() + 78, bytes.end())), (std::vector<int>{1, 0, 0, 1, 0, 1}));
    const NameListDecode back = decodeNameList(bytes);
    EXPECT_EQ(back.Fault, "");
    EXPECT_EQ(back.Record, r);
}

TEST(NameRecord, DecodingTable) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::array<std::string, 6> names;
        bool faulty;
    };
    // A bad name empties only its own slot and the others keep their places, so BOB stays third
    // behind a repeated ANN. An overlong name is cut and kept but still reported. A record of 83
    // bytes gives no names, although PAT lies whole within it.
    const std::vector<Case> cases = {
        {"empty list", Bytes(84), {}, false},
        {"longer file: first 84 bytes", namesRecord({"PAT"}).cut(200), {"PAT"}, false},
        {"characters after the length are ignored", Bytes(84).str(0, "PATXYZ", 3), {"PAT"}, false},
        {"length 13 is cut to 12 and kept", Bytes(84).str(0, "ABCDEFGHIJKLM"), {"ABCDEFGHIJKL"}, true},
        {"length 255 is cut to 12", Bytes(84).str(0, "ABCDEFGHIJKL", 255), {"ABCDEFGHIJKL"}, true},
        {"a slash is no name", namesRecord({"PAT", "../X"}), {"PAT"}, true},
        {"lower case is no name", namesRecord({"pat", "ANN"}), {"", "ANN"}, true},
        {"control byte", namesRecord({std::string("A\nB")}), {}, true},
        {"high byte", namesRecord({"\xC4RGER"}), {}, true},
        {"blank name", namesRecord({"   ", "ANN"}), {"", "ANN"}, true},
        {"a name twice", namesRecord({"ANN", "ANN", "BOB"}), {"ANN", "", "BOB"}, true},
        {"short", namesRecord({"PAT"}).cut(83), {}, true},
    };
    for (const Case& c : cases) {
        const NameListDecode d = decodeNameList(c.bytes.vec());
        EXPECT_EQ(d.Record.Names, c.names) << c.what;
        EXPECT_EQ(!d.Fault.empty(), c.faulty) << c.what << ": " << d.Fault;
    }
}

TEST(NameRecord, CareerDoneReadsAnyNonZeroByteAndGoesWithItsName) {
    Bytes b = namesRecord({"ANN", "../X", "BOB"});
    // 2 and 255 must both read as done. The 1 belongs to the rejected name and has to go with it,
    // or the free slot would carry a finished career without a player.
    b.u8(78, 2).u8(79, 1).u8(80, 255);
    const NameListDecode d = decodeNameList(b.vec());
    EXPECT_TRUE(d.Record.CareerDone[0]);
    EXPECT_FALSE(d.Record.CareerDone[1]);  // the ignored slot is free and not done
    EXPECT_TRUE(d.Record.CareerDone[2]);
    // Written back as 0/1.
    EXPECT_EQ(encodeNameList(d.Record)[78], 1);
}

TEST(NameList, FirstStartCreatesNoFileUntilAPlayerIsAdded) {
    TestFolder dir;
    TNameList list;
    list.FileName = dir / "Names.dat";
    const RecordNote loaded = list.LoadNames();
    // Missing is still Quiet: having no file yet is normal at a first start.
    EXPECT_EQ(loaded.Status, RecordStatus::Missing);
    EXPECT_TRUE(loaded.Quiet());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Names.dat"));

    EXPECT_TRUE(list.AddName("player").Quiet());
    EXPECT_EQ(list.SelectedName(), "PLAYER");
    EXPECT_EQ(fileBytes(dir / "Names.dat"), namesRecord({"PLAYER"}).vec());

    TNameList again;
    again.FileName = dir / "Names.dat";
    EXPECT_TRUE(again.LoadNames().Quiet());
    EXPECT_EQ(again.Name(1), "PLAYER");
}

TEST(NameList, EveryChangeIsOnDiskAtOnce) {
    TestFolder dir;
    TNameList list;
    list.FileName = dir / "Names.dat";
    list.LoadNames();
    for (const char* n : {"ANN", "BOB", "CAT", "DAN", "EVE"}) list.AddName(n);
    EXPECT_EQ(fileBytes(dir / "Names.dat"), namesRecord({"ANN", "BOB", "CAT", "DAN", "EVE"}).vec());
    // MarkCareerDone and DeleteSelected act on the selected player, and adding EVE had selected
    // slot 5. DAN in slot 4 has his flag at byte 78 + 3.
    list.SetPreferred(4);
    list.MarkCareerDone();
    EXPECT_EQ(fileBytes(dir / "Names.dat")[78 + 3], 1);
    list.SetPreferred(3);
    list.DeleteSelected();
    Bytes expected = namesRecord({"ANN", "BOB", "DAN", "EVE"});
    expected.u8(78 + 2, 1);  // DAN's career moved up with him
    // Comparing the whole file also shows that byte 81, DAN's old flag, went back to zero.
    EXPECT_EQ(fileBytes(dir / "Names.dat"), expected.vec());
}

TEST(NameList, AddNameIgnoresFullListsDuplicatesAndBadNames) {
    TestFolder dir;
    TNameList list;
    list.FileName = dir / "Names.dat";
    list.AddName("ann");
    list.AddName("ANN");              // the same key
    list.AddName("../../etc");        // no name
    list.AddName("");                 // no name
    list.AddName("ABCDEFGHIJKLMNOP"); // cut to 12
    EXPECT_EQ(list.Name(1), "ANN");
    EXPECT_EQ(list.Name(2), "ABCDEFGHIJKL");
    EXPECT_EQ(list.Name(3), "");
    EXPECT_TRUE(list.HasName("abcdefghijkl"));
    for (const char* n : {"C", "D", "E", "F"}) list.AddName(n);
    EXPECT_TRUE(list.IsFull());
    // Each added name becomes the selected one, so the sixth is selected here. The refused SEVENTH
    // must leave that as it is.
    EXPECT_EQ(list.Selected(), 6);
    list.AddName("SEVENTH");
    EXPECT_FALSE(list.HasName("SEVENTH"));
    EXPECT_EQ(list.Selected(), 6);
}

TEST(NameList, DeletingMovesTheFollowingPlayersUp) {
    TestFolder dir;
    TNameList list;
    list.FileName = dir / "Names.dat";
    for (const char* n : {"ANN", "BOB", "CAT", "DAN", "EVE"}) list.AddName(n);
    list.SetPreferred(3);
    list.DeleteSelected();
    EXPECT_EQ(list.Name(3), "DAN");
    EXPECT_EQ(list.Name(4), "EVE");
    EXPECT_EQ(list.Name(5), "");
    // The selection keeps its slot number, not its player: slot 3 now holds DAN, who moved up from
    // 4.
    EXPECT_EQ(list.Selected(), 3);
    list.SetPreferred(4);
    list.DeleteSelected();  // the last one: the first player is selected
    EXPECT_EQ(list.Selected(), 1);
    // Three players are left and slot 1 is selected. Each deletion moves the next one into it, so
    // the loop empties the list.
    for (int i = 0; i < 3; ++i) list.DeleteSelected();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(list.SelectedName(), "");
}

TEST(NameList, APreferredSlotThatIsFreeSelectsTheFirstPlayer) {
    TestFolder dir;
    // Slot 1 free (its name was no key), players in slots 2 and 4.
    Bytes b(84);
    // Written as bytes, since deleting a player closes the gap. Offsets 13 and 39 are slots 2 and
    // 4.
    b.str(13, "BOB").str(39, "DAN");
    writeBytes(dir / "Names.dat", b.text());
    TNameList list;
    list.FileName = dir / "Names.dat";
    list.LoadNames();
    // Each case starts from slot 4 selected.
    const struct {
        int preferred;
        int selected;
    } cases[] = {{4, 4}, {2, 2}, {3, 2}, {6, 2}, {1, 2}, {0, 4}, {7, 4}, {255, 4}};
    // A free slot such as 3 falls back to slot 2, the first with a name. Numbers outside 1 to 6
    // leave slot 4 selected, which is why each round sets it first. PreferredIndex returns the
    // number asked for in either case.
    for (const auto& c : cases) {
        list.SetPreferred(4);
        list.SetPreferred(c.preferred);
        EXPECT_EQ(list.Selected(), c.selected) << c.preferred;
        EXPECT_EQ(list.PreferredIndex(), c.preferred);
    }
}

TEST(NameList, ClicksSelectOnlyLinesHoldingAName) {
    TestFolder dir;
    TNameList list;
    list.FileName = dir / "Names.dat";
    list.Left = 80;
    list.Top = 274;
    for (const char* n : {"ANN", "BOB", "CAT"}) list.AddName(n);
    list.SetPreferred(1);
    EXPECT_EQ(list.EntryAt(80, 274 + 22), 2);
    EXPECT_EQ(list.EntryAt(80 + 215, 274 + 2 * 22 + 21), 3);
    EXPECT_EQ(list.EntryAt(80, 274 + 3 * 22), 1);   // an empty line keeps the selection
    EXPECT_EQ(list.EntryAt(79, 274 + 22), 1);       // left of the list
    EXPECT_EQ(list.EntryAt(80, 274 + 6 * 22), 1);   // the bottom edge: line 7
    list.SelectAt(90, 274 + 30, 3);                 // right button: nothing
    EXPECT_EQ(list.Selected(), 1);
    // 30 below the top falls into the second line, which covers 22 to 43. The same point did
    // nothing with button 3.
    list.SelectAt(90, 274 + 30, 1);
    EXPECT_EQ(list.Selected(), 2);
}
