// The options record: 16 bytes, kept padding, volumes checked.

#include <gtest/gtest.h>

#include "RecordTestKit.hpp"
#include "records/GameOptionsClass.hpp"

using namespace sagerun;
using namespace records_test;

namespace {

// Checks the options record at two levels: bytes to options and back through decodeOptions and
// encodeOptions, then whole files through LoadOptions and SaveOptions. This helper lays out a
// record by hand, so the tests don't depend on the encoder to make their input. It leaves bytes 2,
// 3, 14 and 15 alone, which are the padding around the two four-byte volumes.
Bytes optionsRecord(int sound, int music, int sfx, int mus, int full, int player) {
    Bytes b(kOptionsRecordSize);
    b.u8(0, sound).u8(1, music).i32(4, sfx).i32(8, mus).u8(12, full).u8(13, player);
    return b;
}

}  // namespace

TEST(OptionsRecord, Table) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool sound, music;
        int sfx, mus;
        bool full;
        int player;
        bool faulty;
    };
    // One fault discards the whole record. The "volume 0" case holds sound off and player 2, yet
    // sound on and player 1 are expected, as in the defaults. Extra bytes are no fault: 40 are
    // accepted, while 15 are one too few.
    const std::vector<Case> cases = {
        {"defaults", optionsRecord(1, 1, 6, 4, 1, 1), true, true, 6, 4, true, 1, false},
        {"all off, lowest", optionsRecord(0, 0, 1, 1, 0, 0), false, false, 1, 1, false, 0, false},
        {"highest", optionsRecord(1, 1, 7, 7, 1, 255), true, true, 7, 7, true, 255, false},
        {"any non-zero is on", optionsRecord(2, 255, 3, 5, 7, 6), true, true, 3, 5, true, 6, false},
        {"longer file", optionsRecord(0, 1, 2, 3, 0, 4).cut(40), false, true, 2, 3, false, 4, false},
        {"volume 0", optionsRecord(0, 0, 0, 4, 0, 2), true, true, 6, 4, true, 1, true},
        {"volume 8", optionsRecord(0, 0, 6, 8, 0, 2), true, true, 6, 4, true, 1, true},
        {"volume negative", optionsRecord(0, 0, -1, 4, 0, 2), true, true, 6, 4, true, 1, true},
        {"volume huge", optionsRecord(0, 0, 5, 0x7fffffff, 0, 2), true, true, 6, 4, true, 1, true},
        {"short", optionsRecord(0, 0, 5, 5, 0, 2).cut(15), true, true, 6, 4, true, 1, true},
        {"empty", Bytes(0), true, true, 6, 4, true, 1, true},
    };
    for (const Case& c : cases) {
        const OptionsDecode d = decodeOptions(c.bytes.vec());
        const TGameOptions& o = d.Options;
        EXPECT_EQ(!d.Fault.empty(), c.faulty) << c.what;
        EXPECT_EQ(o.Sound, c.sound) << c.what;
        EXPECT_EQ(o.Music, c.music) << c.what;
        EXPECT_EQ(o.SFXVolume, c.sfx) << c.what;
        EXPECT_EQ(o.MusicVolume, c.mus) << c.what;
        EXPECT_EQ(o.FullScreen, c.full) << c.what;
        EXPECT_EQ(o.PlayerIndex, c.player) << c.what;
        // Faulty input is left out because its options are the defaults and would not encode to
        // what was read.
        if (!c.faulty) {
            // Round trip: what was read is written back byte for byte (0/1 Booleans).
            Bytes expected = optionsRecord(c.sound, c.music, c.sfx, c.mus, c.full, c.player);
            const auto again = encodeOptions(o);
            EXPECT_EQ(std::vector<std::uint8_t>(again.begin(), again.end()), expected.vec()) << c.what;
        }
    }
}

TEST(OptionsRecord, PaddingIsWrittenBackAsRead) {
    Bytes b = optionsRecord(1, 0, 2, 3, 1, 5);
    // The four padding bytes get distinct values, so a lost or swapped one shows up. The decoded
    // options have to carry them through to the encoder.
    b.u8(2, 0xAB).u8(3, 0xCD).u8(14, 0x12).u8(15, 0x34);
    const auto again = encodeOptions(decodeOptions(b.vec()).Options);
    EXPECT_EQ(std::vector<std::uint8_t>(again.begin(), again.end()), b.vec());
}

// Writing pulls a volume to the nearer end of 1 to 7, so 0 becomes 1 and 99 becomes 7. Written as
// they stand, they would make the next load refuse the record and drop the other options too.
TEST(OptionsRecord, VolumesOutOfRangeAreNeverWritten) {
    TGameOptions o;
    o.SFXVolume = 0;
    o.MusicVolume = 99;
    const auto bytes = encodeOptions(o);
    const OptionsDecode d = decodeOptions(bytes);
    EXPECT_EQ(d.Fault, "");
    EXPECT_EQ(d.Options.SFXVolume, 1);
    EXPECT_EQ(d.Options.MusicVolume, 7);
}

TEST(Options, FirstStartWritesTheDefaults) {
    TestFolder dir;
    TGameOptions o;
    o.SaveFilePath = dir.path();
    // A missing file is not damage: the load stays quiet and writes the defaults itself, without a
    // call to SaveOptions.
    const RecordNote note = o.LoadOptions();
    EXPECT_TRUE(note.Quiet());
    EXPECT_EQ(fileBytes(dir / "Options.dat"), optionsRecord(1, 1, 6, 4, 1, 1).vec());
}

TEST(Options, SavedValuesComeBack) {
    TestFolder dir;
    TGameOptions o;
    o.SaveFilePath = dir.path();
    o.LoadOptions();
    o.Music = false;
    o.MusicVolume = 1;
    o.FullScreen = false;
    o.PlayerIndex = 3;
    EXPECT_TRUE(o.SaveOptions().Quiet());
    // A second object starts from its own defaults, so the changed values can only have come from
    // the file.
    TGameOptions again;
    again.SaveFilePath = dir.path();
    EXPECT_TRUE(again.LoadOptions().Quiet());
    EXPECT_FALSE(again.Music);
    EXPECT_EQ(again.MusicVolume, 1);
    EXPECT_FALSE(again.FullScreen);
    EXPECT_EQ(again.PlayerIndex, 3);
}
