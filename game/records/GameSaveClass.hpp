#pragma once
// TGameSave: a player's saved career, one file per player in the save folder:
// SavePath / (player name + ".sav"), one record of exactly 556 bytes
// (integers signed 32-bit little-endian, enumerations one byte, strings a
// length byte and 255 character bytes):
//     0  4  Level           career level to play next, 1..30
//     4  4  Money           money banked, 0 or more
//     8  4  RestartsLeft    0 or more
//    12  5  Item1..Item5    TItemIconKind of the item slots, 0..3
//    17  3  padding (zeros)
//    20  4  ItemAdderScore  0 or more
//    24  4  DateDay         1..31
//    28  4  DateMonth       1..12
//    32  4  DateYear        1..9999
//    36  1  TopicType       TTopicTypes, 0..3
//    37 256 TopicName       printable ASCII, in capitals
//   293 256 TopicFileName   a topic file name without folder (a key, no path)
//   549  3  padding (zeros)
//   552  4  CategoryIdx     written for the topic browser, not checked
//
// A file that is short, not a regular file, or holds a value outside these
// ranges is damaged: it is kept as "<name>.sav.bad" and the player has no
// save. A missing file is normal (no save). Names are keys: a name that is
// not a valid player name has no save and never reaches the disk.
//
// Every operation that touches the disk returns a RecordNote and never throws.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "GeneralDataClass.hpp"
#include "records/RecordFile.hpp"

namespace sagerun {

inline constexpr std::size_t kGameSaveRecordSize = 556;
inline constexpr std::string_view kSaveSuffix = ".sav";
inline constexpr int kCareerLevels = 30;
inline constexpr int kItemSlots = 5;

// money + amount, kept within 0..2147483647 (never overflows).
std::int32_t AddMoney(std::int32_t money, std::int64_t amount);

// The saved values. Values after construction are a new career's.
struct TGameSaveRecord {
    std::int32_t Level = 1;
    std::int32_t Money = 0;
    std::int32_t RestartsLeft = 4;
    TItemIconKind Item1 = TItemIconKind::ikNone;
    TItemIconKind Item2 = TItemIconKind::ikNone;
    TItemIconKind Item3 = TItemIconKind::ikNone;
    TItemIconKind Item4 = TItemIconKind::ikNone;
    TItemIconKind Item5 = TItemIconKind::ikNone;
    std::int32_t ItemAdderScore = 0;
    std::int32_t DateDay = 1;
    std::int32_t DateMonth = 1;
    std::int32_t DateYear = 1800;
    TTopicTypes TopicType = TTopicTypes::tpDefault;
    std::string TopicName;
    std::string TopicFileName;
    std::int32_t CategoryIdx = 0;

    // Item slot 1..5 (slot outside: slot 1).
    TItemIconKind& Item(int slot);
    TItemIconKind Item(int slot) const;

    friend bool operator==(const TGameSaveRecord&, const TGameSaveRecord&) = default;
};

struct GameSaveDecode {
    TGameSaveRecord Record;  // as read (strings cut to 255); check Fault first
    std::string Fault;       // empty for a clean record
};

// Decodes the first 556 bytes (fewer: a fault).
GameSaveDecode decodeGameSave(std::span<const std::uint8_t> bytes);
// Encodes the record. A value outside its range is brought to the nearest
// allowed one (an unknown item or topic type to ikNone / tpDefault, a string
// the reader would refuse to empty), so the game never writes a save it would
// call damaged. Padding and the bytes after the strings are zero.
std::array<std::uint8_t, kGameSaveRecordSize> encodeGameSave(const TGameSaveRecord& record);

class TGameSave : public TGameSaveRecord {
public:
    std::filesystem::path SavePath;  // the save folder (the main form: writable "SAVE")
    bool UserContinues = false;      // never stored

    // SavePath / (name + ".sav"), or empty when the name is not a player name.
    std::filesystem::path SaveFileName(std::string_view name) const;

    // True when the player has a save that loads: a regular file with a valid
    // record (a damaged file is no save).
    bool SaveExists(std::string_view name) const;
    // Reads the player's save into the values. Missing: nothing changes
    // (Status Missing). Damaged: nothing changes, the file is moved aside, the
    // note says so.
    RecordNote LoadSave(std::string_view name);
    // Writes the values as the player's save (atomically).
    RecordNote WriteSave(std::string_view name);
    // Deletes the player's save when it is a regular file in SavePath.
    RecordNote DeleteSave(std::string_view name);
};

}  // namespace sagerun
