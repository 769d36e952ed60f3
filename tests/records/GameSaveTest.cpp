// The career save: 556 bytes per player, every field checked on the way in.

#include <gtest/gtest.h>

#include "RecordTestKit.hpp"
#include "records/GameSaveClass.hpp"

using namespace sagerun;
using namespace records_test;

namespace {

// Checks the career save from its byte layout up to the file on disk. The record tests start from
// sample(), change the record or its encoded bytes, and decode the result, where an empty Fault
// means the save was accepted. Decoding reports a bad value as a fault, while encoding replaces it
// with an allowed one, so a damaged save has to be made by patching bytes. The disk tests set
// SavePath to a test folder before they write, load or delete.
TGameSaveRecord sample() {
    TGameSaveRecord r;
    r.Level = 2;
    r.Money = 1234;
    r.RestartsLeft = 10;
    r.Item1 = TItemIconKind::ikGun;
    r.Item3 = TItemIconKind::ikDynamite;
    r.Item5 = TItemIconKind::ikShotGun;
    r.ItemAdderScore = 37;
    r.DateDay = 17;
    r.DateMonth = 3;
    r.DateYear = 1859;
    r.TopicType = TTopicTypes::tpMisc;
    r.TopicName = "SOCCER CLUBS";
    r.TopicFileName = "Soccer Clubs.lsd";
    r.CategoryIdx = 1;
    return r;
}

std::vector<std::uint8_t> encoded(const TGameSaveRecord& r) {
    const auto b = encodeGameSave(r);
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

}  // namespace

TEST(GameSaveRecord, FieldsSitAtTheirOffsets) {
    const auto b = encoded(sample());
    ASSERT_EQ(b.size(), 556u);
    // Built by hand at fixed offsets, so a layout mistake made alike in encoder and decoder still
    // shows. A string is a length byte and 255 characters: 37 + 256 = 293 starts the file name,
    // which ends at 549, and three padding bytes lead to 552.
    Bytes expected(556);
    expected.i32(0, 2).i32(4, 1234).i32(8, 10).u8(12, 1).u8(14, 3).u8(16, 2).i32(20, 37);
    expected.i32(24, 17).i32(28, 3).i32(32, 1859).u8(36, 1);
    expected.str(37, "SOCCER CLUBS").str(293, "Soccer Clubs.lsd").i32(552, 1);
    EXPECT_EQ(b, expected.vec());
    const GameSaveDecode d = decodeGameSave(b);
    EXPECT_EQ(d.Fault, "");
    EXPECT_EQ(d.Record, sample());
}

TEST(GameSaveRecord, EveryFieldAtItsLimits) {
    struct Case {
        const char* what;
        void (*edit)(TGameSaveRecord&);
    };
    const Case cases[] = {
        {"level 1", [](TGameSaveRecord& r) { r.Level = 1; }},
        {"level 30", [](TGameSaveRecord& r) { r.Level = 30; }},
        {"no money", [](TGameSaveRecord& r) { r.Money = 0; }},
        {"most money", [](TGameSaveRecord& r) { r.Money = 2147483647; }},
        {"no restarts", [](TGameSaveRecord& r) { r.RestartsLeft = 0; }},
        {"all dynamite", [](TGameSaveRecord& r) { for (int s = 1; s <= 5; ++s) r.Item(s) = TItemIconKind::ikDynamite; }},
        {"item points", [](TGameSaveRecord& r) { r.ItemAdderScore = 2147483647; }},
        {"last day", [](TGameSaveRecord& r) { r.DateDay = 31; r.DateMonth = 12; r.DateYear = 9999; }},
        {"first day", [](TGameSaveRecord& r) { r.DateDay = 1; r.DateMonth = 1; r.DateYear = 1; }},
        {"random list", [](TGameSaveRecord& r) { r.TopicType = TTopicTypes::tpRandomList; }},
        {"no topic", [](TGameSaveRecord& r) { r.TopicName.clear(); r.TopicFileName.clear(); }},
        {"255 characters", [](TGameSaveRecord& r) { r.TopicName = std::string(255, 'X'); r.TopicFileName = std::string(250, 'y') + ".lsd"; }},
        {"negative category", [](TGameSaveRecord& r) { r.CategoryIdx = -5; }},
    };
    for (const Case& c : cases) {
        TGameSaveRecord r = sample();
        c.edit(r);
        const GameSaveDecode d = decodeGameSave(encoded(r));
        EXPECT_EQ(d.Fault, "") << c.what;
        // An empty Fault is not enough here: the encoder clamps silently, so only comparing with r
        // shows that the limit itself was kept.
        EXPECT_EQ(d.Record, r) << c.what;
    }
}

TEST(GameSaveRecord, OutOfRangeFieldsMakeTheSaveDamaged) {
    struct Case {
        const char* what;
        std::size_t at;
        std::int32_t value;
        bool byte;
    };
    const Case cases[] = {
        {"level 0", 0, 0, false},        {"level 31", 0, 31, false},
        {"level -1", 0, -1, false},      {"money -1", 4, -1, false},
        {"restarts -1", 8, -1, false},   {"item 4", 12, 4, true},
        {"item 255", 16, 255, true},     {"item points -1", 20, -1, false},
        {"day 0", 24, 0, false},         {"day 32", 24, 32, false},
        {"month 13", 28, 13, false},     {"year 0", 32, 0, false},
        {"year 10000", 32, 10000, false}, {"topic type 4", 36, 4, true},
    };
    for (const Case& c : cases) {
        // Patched after encoding, because encodeGameSave would turn a level of 31 into 30 and the
        // fault would never reach the decoder.
        auto b = encoded(sample());
        // Items and the topic type take one byte, the other fields four, lowest byte first: 10000
        // is 0x2710 and becomes 10 27 00 00. The cast to unsigned turns -1 into four 0xFF bytes.
        if (c.byte)
            b[c.at] = std::uint8_t(c.value);
        else
            for (int i = 0; i < 4; ++i) b[c.at + i] = std::uint8_t(std::uint32_t(c.value) >> (8 * i));
        EXPECT_NE(decodeGameSave(b).Fault, "") << c.what;
    }
    auto path = encoded(sample());
    // The length byte must match the nine characters copied behind it, or the decoder would see
    // another name.
    path[293] = 9;
    std::copy_n("../../x.l", 9, path.begin() + 294);
    EXPECT_NE(decodeGameSave(path).Fault, "") << "a file name with a folder";
    auto control = encoded(sample());
    // Byte 38 is the first character, inside the length of 12. Behind the length it would be
    // ignored.
    control[38] = '\x07';
    EXPECT_NE(decodeGameSave(control).Fault, "") << "a control byte in the topic name";
    EXPECT_NE(decodeGameSave(std::vector<std::uint8_t>(555, 0)).Fault, "") << "short";
}

TEST(GameSaveRecord, StringLengthsAndPaddingAreClampedOrIgnored) {
    auto b = encoded(sample());
    b[17] = b[18] = b[19] = 0xEE;  // padding
    b[549] = b[550] = b[551] = 0xEE;
    b[37 + 1 + 12] = 'Q';          // a byte after the topic name's length
    const GameSaveDecode d = decodeGameSave(b);
    EXPECT_EQ(d.Fault, "");
    EXPECT_EQ(d.Record, sample());
    // Written back clean.
    EXPECT_EQ(encoded(d.Record), encoded(sample()));
}

TEST(GameSaveRecord, ValuesOutOfRangeAreNeverWritten) {
    TGameSaveRecord r = sample();
    r.Level = 31;
    r.Money = -5;
    r.DateMonth = 0;
    r.Item2 = TItemIconKind(9);
    r.TopicFileName = "../../etc/passwd";
    const GameSaveDecode d = decodeGameSave(encoded(r));
    EXPECT_EQ(d.Fault, "");
    // Numbers go to the nearest limit: 31 to 30, -5 to 0, month 0 to 1. An unknown item becomes
    // ikNone, and a file name with a folder is dropped whole, not shortened.
    EXPECT_EQ(d.Record.Level, 30);
    EXPECT_EQ(d.Record.Money, 0);
    EXPECT_EQ(d.Record.DateMonth, 1);
    EXPECT_EQ(d.Record.Item2, TItemIconKind::ikNone);
    EXPECT_EQ(d.Record.TopicFileName, "");
}

TEST(GameSave, MoneyNeverOverflows) {
    // The true sum, 2147484000, is 353 above the largest 32-bit value.
    EXPECT_EQ(AddMoney(2147483000, 1000), 2147483647);
    EXPECT_EQ(AddMoney(2147483647, 2147483647), 2147483647);
    EXPECT_EQ(AddMoney(100, -1000), 0);
    // Here even a 64-bit sum would overflow, so the limit has to be checked without simply adding
    // the two.
    EXPECT_EQ(AddMoney(100, INT64_MAX), 2147483647);
    EXPECT_EQ(AddMoney(100, 250), 350);
}

TEST(GameSave, PatHasPatSavNextToTheOtherSaves) {
    TestFolder dir;
    TGameSave save;
    save.SavePath = dir.path();
    EXPECT_FALSE(save.SaveExists("PAT"));
    // Assigns only the record part of the object, so the SavePath set above stays.
    static_cast<TGameSaveRecord&>(save) = sample();
    EXPECT_TRUE(save.WriteSave("PAT").Quiet());
    EXPECT_EQ(std::filesystem::file_size(dir / "PAT.sav"), 556u);
    EXPECT_TRUE(save.SaveExists("PAT"));

    TGameSave other;
    other.SavePath = dir.path();
    EXPECT_EQ(other.LoadSave("ANN").Status, RecordStatus::Missing);
    EXPECT_EQ(static_cast<TGameSaveRecord&>(other), TGameSaveRecord{});  // unchanged
    EXPECT_TRUE(other.LoadSave("PAT").Quiet());
    EXPECT_EQ(static_cast<TGameSaveRecord&>(other), sample());

    EXPECT_TRUE(other.DeleteSave("PAT").Quiet());
    EXPECT_FALSE(std::filesystem::exists(dir / "PAT.sav"));
    EXPECT_TRUE(other.DeleteSave("PAT").Quiet());  // a missing save is no error
}

TEST(GameSave, NamesThatAreNoKeysNeverReachTheDisk) {
    TestFolder dir;
    std::filesystem::create_directories(dir / "SAVE");
    // Lies one level above SavePath, exactly where "../victim" would lead if names were joined to
    // the path unchecked.
    writeBytes(dir / "victim.sav", "keep me");
    TGameSave save;
    save.SavePath = dir / "SAVE";
    for (const char* bad : {"../victim", "", "pat", "A/B", "..", "   "}) {
        EXPECT_EQ(save.WriteSave(bad).Status, RecordStatus::NotSaved) << bad;
        EXPECT_FALSE(save.SaveExists(bad)) << bad;
        EXPECT_EQ(save.LoadSave(bad).Status, RecordStatus::Missing) << bad;
        // Deleting reports no error for a bad name, so only the check of victim.sav below shows
        // that nothing was removed.
        EXPECT_TRUE(save.DeleteSave(bad).Quiet()) << bad;
    }
    EXPECT_EQ(readBytes(dir / "victim.sav"), "keep me");
    EXPECT_TRUE(listFolder(dir / "SAVE").empty());
}
