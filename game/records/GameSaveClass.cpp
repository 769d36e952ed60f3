/*
 * Turns a career's values into a fixed 556-byte record and back, and keeps one such record per
 * player on disk. Loading reads the file, decodes the bytes into a separate record together with
 * the first fault found, and copies that record into the object when there is no fault. Saving
 * goes the other way and first brings values into the ranges that decoding checks, so the two
 * sides must change together. Loading and writing take their path from SaveFileName, where an
 * empty path stands for a refused player name.
 */
#include "records/GameSaveClass.hpp"

#include <algorithm>
#include <limits>

#include "TopicFile.hpp"
#include "records/PlayerName.hpp"
#include "records/RecordBytes.hpp"

namespace sagerun {

namespace {

constexpr std::size_t kStringWidth = 255;
constexpr std::int32_t kMaxYear = 9999;
// This count and the next bound the bytes that may be cast to the enumerations, so they must
// follow any change there.
constexpr int kItemKinds = 4;   // ikNone .. ikDynamite
constexpr int kTopicTypes = 4;  // tpDefault .. tpRandomList

const std::string kWhat = "The saved career";

// An empty text passes. Bytes of 0x80 and above fail whether char is signed or not: as negative
// values they miss the lower bound, otherwise the upper one.
bool printable(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool validTopicName(std::string_view s) { return printable(s); }
// Empty is accepted because a new career starts with this field empty; refusing it would make such
// a save count as damaged.
bool validTopicFileName(std::string_view s) {
    return s.empty() || (printable(s) && isValidTopicName(s));
}

std::int32_t atLeastZero(std::int32_t v) { return std::max<std::int32_t>(v, 0); }

}  // namespace

// The amount is first cut to the 32-bit range, so the 64-bit sum cannot overflow. A debt is not
// kept: 100 with -250 gives -150, which becomes 0.
std::int32_t AddMoney(std::int32_t money, std::int64_t amount) {
    const std::int64_t sum = std::int64_t(money) + std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

TItemIconKind& TGameSaveRecord::Item(int slot) {
    switch (slot) {
        case 2: return Item2;
        case 3: return Item3;
        case 4: return Item4;
        case 5: return Item5;
        default: return Item1;
    }
}

TItemIconKind TGameSaveRecord::Item(int slot) const {
    // The cast lets both versions share one switch; the object is only read here, and the kind
    // goes out by value.
    return const_cast<TGameSaveRecord*>(this)->Item(slot);
}

GameSaveDecode decodeGameSave(std::span<const std::uint8_t> bytes) {
    GameSaveDecode d;
    if (bytes.size() < kGameSaveRecordSize) {
        d.Fault = "it holds " + std::to_string(bytes.size()) + " of its 556 bytes";
        return d;
    }
    TGameSaveRecord& r = d.Record;
    // Keeps the first fault and drops later ones, so the order of the calls decides which reason
    // is reported. Decoding goes on after a fault, so the record may hold values out of range.
    auto check = [&d](bool ok, const std::string& what) {
        if (!ok && d.Fault.empty()) d.Fault = what;
    };
    r.Level = record::getInt32(bytes, 0);
    r.Money = record::getInt32(bytes, 4);
    r.RestartsLeft = record::getInt32(bytes, 8);
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        // Slots count from 1: slot 1 is byte 12 and slot 5 is byte 16.
        const std::uint8_t kind = bytes[11 + std::size_t(slot)];
        check(kind < kItemKinds, "item " + std::to_string(slot) + " is " + std::to_string(kind));
        // An unknown kind such as 4 becomes ikNone in the record, but the fault just noted still
        // keeps LoadSave from taking it.
        r.Item(slot) = kind < kItemKinds ? TItemIconKind(kind) : TItemIconKind::ikNone;
    }
    r.ItemAdderScore = record::getInt32(bytes, 20);
    r.DateDay = record::getInt32(bytes, 24);
    r.DateMonth = record::getInt32(bytes, 28);
    r.DateYear = record::getInt32(bytes, 32);
    const std::uint8_t type = bytes[36];
    r.TopicType = type < kTopicTypes ? TTopicTypes(type) : TTopicTypes::tpDefault;
    r.TopicName = record::getShortString(bytes, 37, kStringWidth).Text;
    r.TopicFileName = record::getShortString(bytes, 293, kStringWidth).Text;
    r.CategoryIdx = record::getInt32(bytes, 552);

    check(r.Level >= 1 && r.Level <= kCareerLevels,
          "the level is " + std::to_string(r.Level) + ", not 1 to 30");
    check(r.Money >= 0, "the money is negative");
    check(r.RestartsLeft >= 0, "the restarts left are negative");
    check(r.ItemAdderScore >= 0, "the item points are negative");
    check(r.DateDay >= 1 && r.DateDay <= 31, "the day is " + std::to_string(r.DateDay));
    check(r.DateMonth >= 1 && r.DateMonth <= 12, "the month is " + std::to_string(r.DateMonth));
    check(r.DateYear >= 1 && r.DateYear <= kMaxYear, "the year is " + std::to_string(r.DateYear));
    check(type < kTopicTypes, "the topic type is " + std::to_string(type));
    check(validTopicName(r.TopicName), "the topic name is not plain text");
    check(validTopicFileName(r.TopicFileName), "the topic file name is not a plain file name");
    return d;
}

std::array<std::uint8_t, kGameSaveRecordSize> encodeGameSave(const TGameSaveRecord& r) {
    std::array<std::uint8_t, kGameSaveRecordSize> bytes{};
    record::putInt32(bytes, 0, std::clamp<std::int32_t>(r.Level, 1, kCareerLevels));
    record::putInt32(bytes, 4, atLeastZero(r.Money));
    record::putInt32(bytes, 8, atLeastZero(r.RestartsLeft));
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const auto kind = static_cast<std::uint8_t>(r.Item(slot));
        bytes[11 + std::size_t(slot)] = kind < kItemKinds ? kind : 0;
    }
    record::putInt32(bytes, 20, atLeastZero(r.ItemAdderScore));
    record::putInt32(bytes, 24, std::clamp<std::int32_t>(r.DateDay, 1, 31));
    record::putInt32(bytes, 28, std::clamp<std::int32_t>(r.DateMonth, 1, 12));
    record::putInt32(bytes, 32, std::clamp<std::int32_t>(r.DateYear, 1, kMaxYear));
    const auto type = static_cast<std::uint8_t>(r.TopicType);
    bytes[36] = type < kTopicTypes ? type : 0;
    // The cut to 255 comes before the validity test, so the test sees exactly the text that would
    // be stored.
    const std::string_view name = std::string_view(r.TopicName).substr(0, kStringWidth);
    const std::string_view file = std::string_view(r.TopicFileName).substr(0, kStringWidth);
    record::putShortString(bytes, 37, kStringWidth, validTopicName(name) ? name : "");
    record::putShortString(bytes, 293, kStringWidth, validTopicFileName(file) ? file : "");
    record::putInt32(bytes, 552, r.CategoryIdx);
    return bytes;
}

std::filesystem::path TGameSave::SaveFileName(std::string_view name) const {
    return playerFile(SavePath, name, kSaveSuffix).value_or(std::filesystem::path());
}

// Reads and decodes the whole record instead of looking for the file alone. Unlike LoadSave it
// does not quarantine a damaged file.
bool TGameSave::SaveExists(std::string_view name) const {
    const std::filesystem::path file = SaveFileName(name);
    if (file.empty()) return false;
    const RecordRead read = readRecordFile(file, kGameSaveRecordSize);
    return read.Status == RecordStatus::Ok && decodeGameSave(read.Bytes).Fault.empty();
}

RecordNote TGameSave::LoadSave(std::string_view name) {
    RecordNote note;
    const std::filesystem::path file = SaveFileName(name);
    if (file.empty()) {
        note.Status = RecordStatus::Missing;
        return note;
    }
    const std::string noSave = std::string(name) + " goes on without a saved career.";
    const RecordRead read = readRecordFile(file, kGameSaveRecordSize);
    switch (read.Status) {
        case RecordStatus::Missing: note.Status = RecordStatus::Missing; return note;
        case RecordStatus::Unreadable: return unreadableNote(file, kWhat, read.Why, noSave);
        // Ok and Damaged both go on, so that a damaged file and a bad value end in the same
        // quarantine below.
        default: break;
    }
    const GameSaveDecode d = decodeGameSave(read.Bytes);
    const std::string fault = read.Status == RecordStatus::Damaged ? read.Why : d.Fault;
    if (!fault.empty()) return quarantine(file, kWhat, fault, noSave);
    // Assigns the saved values alone; SavePath and UserContinues keep what they had.
    static_cast<TGameSaveRecord&>(*this) = d.Record;
    return note;
}

RecordNote TGameSave::WriteSave(std::string_view name) {
    const std::filesystem::path file = SaveFileName(name);
    if (file.empty()) {
        RecordNote note;
        note.Status = RecordStatus::NotSaved;
        note.Message = "The career cannot be saved: \"" + std::string(name) +
                       "\" is not a player name.";
        return note;
    }
    // Values are corrected in the bytes, not in this object, which may still hold one out of range
    // afterwards.
    const auto bytes = encodeGameSave(*this);
    return writeRecordFile(file, bytes, "The career will be saved again after the next level.");
}

RecordNote TGameSave::DeleteSave(std::string_view name) {
    RecordNote note;
    const std::string failed = deletePlayerFile(SavePath, name, kSaveSuffix);
    // An empty text means that the deletion did not fail, and the note stays as constructed.
    if (!failed.empty()) {
        note.Status = RecordStatus::NotSaved;
        note.Message = "Cannot delete the saved career \"" + SaveFileName(name).string() + "\" (" +
                       failed + ").";
    }
    return note;
}

}  // namespace sagerun
