#pragma once
// TNameList: the six players of the game and the one selected, kept in
// "Names.dat".
//
// "Names.dat" is one record of exactly 84 bytes, no header:
//    0 + 13 × (k − 1)  13  name of slot k (k = 1..6): a length byte 0..12, then
//                          12 character bytes (only the first `length` count)
//   78 + (k − 1)        1  CareerDone of slot k (0 or 1; any non-zero byte reads
//                          as done)
//
// Names are keys (see PlayerName.hpp): a slot whose name, cut to 12
// characters, is not a valid player name, or repeats an earlier slot's name,
// is read as free. Such a file, a length byte over 12 or a short file is
// damaged: it is kept as "Names.dat.bad", the players that could be read stay,
// and the clean list is written at once.
//
// Every change of the list (add, delete, career done) is written at once and
// returns a RecordNote; the change stays in memory even when the write fails.
// The selection is not part of this file: the options keep it (PlayerIndex).
// No file is created before the first player is added.
//
// Drawing the list belongs to the player-selection screen; this class only
// holds the geometry that mouse clicks are measured against.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/RecordFile.hpp"

namespace sagerun {

inline constexpr int kPlayerSlots = 6;
inline constexpr std::size_t kNameListRecordSize = 84;
inline constexpr std::size_t kNameSlotSize = 13;
inline constexpr std::size_t kCareerDoneOffset = 78;
inline constexpr std::string_view kNameListFileName = "Names.dat";

// The file's contents; index 0 is slot 1.
struct TNameRecord {
    std::array<std::string, kPlayerSlots> Names{};
    std::array<bool, kPlayerSlots> CareerDone{};
    friend bool operator==(const TNameRecord&, const TNameRecord&) = default;
};

struct NameListDecode {
    TNameRecord Record;
    std::string Fault;  // empty for a clean record; else what was wrong (first fault)
};

// Decodes the first 84 bytes (fewer bytes: an empty list and a fault).
NameListDecode decodeNameList(std::span<const std::uint8_t> bytes);
// Encodes the record; names are cut to 12 characters, unused bytes are zero.
std::array<std::uint8_t, kNameListRecordSize> encodeNameList(const TNameRecord& record);

class TNameList {
public:
    // The list's file (the main form: the writable "Names.dat").
    std::filesystem::path FileName{kNameListFileName};
    // Where the list is drawn and clicked: a line of Space pixels per slot.
    int Left = 0;
    int Top = 0;
    int Space = 22;
    int ListWidth = 215;

    // Reads the file (see above). A missing file is an empty list; nothing is
    // created. Never throws.
    RecordNote LoadNames();
    // Writes the list now (on quit; every change has been written already).
    RecordNote SaveNames();

    // Puts the name (upper-cased, cut to 12) into the first free slot, clears
    // its CareerDone, selects it and writes the list. Does nothing (and says
    // nothing) when the list is full, the name is not a valid player name or
    // is already in the list.
    RecordNote AddName(std::string_view name);
    // Frees the selected slot; the following slots move up by one (name and
    // CareerDone together); slot 6 becomes free. When the selected slot is then
    // free, the first slot holding a name is selected (slot 1 when none).
    // Writes the list. Deleting the player's files is the caller's part.
    RecordNote DeleteSelected();
    // CareerDone of the selected slot := true; writes the list.
    RecordNote MarkCareerDone();

    // PreferredIndex := index; an index 1..6 selects that slot. When the
    // selected slot is then free, the first slot holding a name is selected.
    void SetPreferred(int index);
    // With the left mouse button (1, as SDL numbers them), selects EntryAt.
    void SelectAt(int x, int y, int button);
    // The slot under the point when it holds a name, else the selected slot.
    int EntryAt(int x, int y) const;

    std::string SelectedName() const { return Name(selected_); }
    bool HasName(std::string_view name) const;  // upper-cased name equals a slot's
    bool IsFull() const;
    bool IsEmpty() const;

    int Selected() const { return selected_; }  // 1..6
    int PreferredIndex() const { return preferred_; }
    const std::string& Name(int slot) const;     // "" for a free slot or a slot outside 1..6
    bool CareerDone(int slot) const;
    const TNameRecord& Record() const { return record_; }

private:
    void selectFirstNamedWhenFree();
    RecordNote write();

    TNameRecord record_{};
    int selected_ = 1;
    int preferred_ = 1;
};

}  // namespace sagerun
