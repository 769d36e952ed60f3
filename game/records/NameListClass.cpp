/*
 * Translates the six player slots between memory and their fixed byte record, and keeps the
 * selection on a slot that holds a name whenever there is one. Loading decodes what it can, sets a
 * faulty file aside and writes the repaired list; the changing methods edit record_ first and then
 * write the whole record. Slot numbers are 1-based for callers and 0-based inside record_, and an
 * empty name marks a free slot.
 */
#include "records/NameListClass.hpp"

#include <algorithm>

#include "records/PlayerName.hpp"
#include "records/RecordBytes.hpp"

namespace sagerun {

namespace {

const std::string kWhat = "The player list";

}  // namespace

NameListDecode decodeNameList(std::span<const std::uint8_t> bytes) {
    NameListDecode d;
    if (bytes.size() < kNameListRecordSize) {
        d.Fault = "it holds " + std::to_string(bytes.size()) + " of its 84 bytes";
        return d;
    }
    auto fault = [&d](std::string text) {
        if (d.Fault.empty()) d.Fault = std::move(text);
    };
    for (int k = 0; k < kPlayerSlots; ++k) {
        // Slot 3 (k = 2) has its name at byte 26 and its done flag at byte 80.
        const auto s = record::getShortString(bytes, kNameSlotSize * std::size_t(k), kPlayerNameMax);
        const std::string slot = "slot " + std::to_string(k + 1);
        if (!s.LengthInRange(kPlayerNameMax))
            fault("the name of " + slot + " claims " + std::to_string(s.StoredLength) + " characters");
        const bool done = bytes[kCareerDoneOffset + std::size_t(k)] != 0;
        if (s.Text.empty()) {
            d.Record.CareerDone[k] = done;
            continue;
        }
        // Only the slots before k are searched. A name refused earlier was never stored there, so
        // it does not count as a duplicate.
        const auto first = d.Record.Names.begin();
        if (!isValidPlayerName(s.Text)) {
            fault("the name of " + slot + " is not a player name");
        } else if (std::find(first, first + k, s.Text) != first + k) {
            fault("the name of " + slot + " is there twice");
        } else {
            d.Record.Names[k] = s.Text;
            d.Record.CareerDone[k] = done;
        }
    }
    return d;
}

std::array<std::uint8_t, kNameListRecordSize> encodeNameList(const TNameRecord& record) {
    std::array<std::uint8_t, kNameListRecordSize> bytes{};
    for (int k = 0; k < kPlayerSlots; ++k) {
        record::putShortString(bytes, kNameSlotSize * std::size_t(k), kPlayerNameMax,
                               record.Names[k]);
        bytes[kCareerDoneOffset + std::size_t(k)] = record.CareerDone[k] ? 1 : 0;
    }
    return bytes;
}

RecordNote TNameList::LoadNames() {
    // Cleared first, so a missing or unreadable file leaves an empty list rather than the previous
    // players.
    record_ = {};
    RecordRead read = readRecordFile(FileName, kNameListRecordSize);
    RecordNote note;
    switch (read.Status) {
        case RecordStatus::Missing:
            note.Status = RecordStatus::Missing;
            break;
        case RecordStatus::Unreadable:
            note = unreadableNote(FileName, kWhat, read.Why, "The game starts without players.");
            break;
        default: {
            NameListDecode d = decodeNameList(read.Bytes);
            record_ = d.Record;
            // The reader's own reason wins over the decoder's, which would also complain about a
            // short record.
            std::string fault = read.Status == RecordStatus::Damaged ? read.Why : d.Fault;
            if (!fault.empty()) {
                // The file is set aside before write() puts the readable players under the same
                // name; with none left, no new file is written.
                note = quarantine(FileName, kWhat, fault,
                                  IsEmpty() ? "The game starts without players."
                                            : "The game goes on with the players it could read.");
                if (!IsEmpty()) note.Add(write());
            }
        }
    }
    selectFirstNamedWhenFree();
    return note;
}

RecordNote TNameList::SaveNames() { return write(); }

RecordNote TNameList::write() {
    const auto bytes = encodeNameList(record_);
    return writeRecordFile(FileName, bytes, "The players will be saved again at the next change.");
}

RecordNote TNameList::AddName(std::string_view name) {
    const std::string key = normalisePlayerName(name);
    // The check works on the normalised key, so two names that differ only in case or after the
    // twelfth character count as the same player.
    if (!isValidPlayerName(key) || HasName(key)) return {};
    for (int k = 0; k < kPlayerSlots; ++k) {
        if (!record_.Names[k].empty()) continue;
        record_.Names[k] = key;
        record_.CareerDone[k] = false;
        selected_ = k + 1;
        return write();
    }
    return {};
}

RecordNote TNameList::DeleteSelected() {
    // With slots A, B, C and slot 2 selected, C moves into slot 2 and is then the selected player.
    // For slot 6 the loop does not run and only the clearing below applies.
    for (int k = selected_ - 1; k < kPlayerSlots - 1; ++k) {
        record_.Names[k] = record_.Names[k + 1];
        record_.CareerDone[k] = record_.CareerDone[k + 1];
    }
    record_.Names[kPlayerSlots - 1].clear();
    record_.CareerDone[kPlayerSlots - 1] = false;
    selectFirstNamedWhenFree();
    return write();
}

RecordNote TNameList::MarkCareerDone() {
    record_.CareerDone[selected_ - 1] = true;
    return write();
}

void TNameList::SetPreferred(int index) {
    preferred_ = index;
    // An index outside 1..6 is still remembered as preferred but does not itself move the
    // selection.
    if (index >= 1 && index <= kPlayerSlots) selected_ = index;
    selectFirstNamedWhenFree();
}

void TNameList::selectFirstNamedWhenFree() {
    if (!Name(selected_).empty()) return;
    selected_ = 1;
    for (int k = 1; k <= kPlayerSlots; ++k) {
        if (!Name(k).empty()) {
            selected_ = k;
            return;
        }
    }
}

void TNameList::SelectAt(int x, int y, int button) {
    if (button == 1) selected_ = EntryAt(x, y);
}

int TNameList::EntryAt(int x, int y) const {
    if (x >= Left && x <= Left + ListWidth && y >= Top && y <= Top + kPlayerSlots * Space &&
        Space > 0) {
        const int line = (y - Top) / Space + 1;
        if (line >= 1 && line <= kPlayerSlots && !Name(line).empty()) return line;
    }
    return selected_;
}

bool TNameList::HasName(std::string_view name) const {
    const std::string key = normalisePlayerName(name);
    // Free slots hold empty names, so an empty key would match one of them.
    if (key.empty()) return false;
    return std::find(record_.Names.begin(), record_.Names.end(), key) != record_.Names.end();
}

bool TNameList::IsFull() const {
    return std::none_of(record_.Names.begin(), record_.Names.end(),
                        [](const std::string& n) { return n.empty(); });
}

bool TNameList::IsEmpty() const {
    return std::all_of(record_.Names.begin(), record_.Names.end(),
                       [](const std::string& n) { return n.empty(); });
}

const std::string& TNameList::Name(int slot) const {
    static const std::string none;
    if (slot < 1 || slot > kPlayerSlots) return none;
    return record_.Names[slot - 1];
}

bool TNameList::CareerDone(int slot) const {
    return slot >= 1 && slot <= kPlayerSlots && record_.CareerDone[slot - 1];
}

}  // namespace sagerun
