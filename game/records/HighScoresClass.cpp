/*
 * Keeps three ranked tables in memory and mirrors each in its own file. A new result is first
 * judged on a copy of its table and then recorded with the same ranking function, so both steps
 * agree as long as the table stays the same between them. Recording writes the changed table at
 * once. Loading puts the default table in place first and replaces it only with a record that
 * decodes without a fault, so a usable table remains after any read failure.
 */
#include "records/HighScoresClass.hpp"

#include "records/PlayerName.hpp"
#include "records/RecordBytes.hpp"

namespace sagerun {

namespace {

// Each row must fall or stay level from left to right and hold no negative score, or the written
// defaults would be read back as damaged.
constexpr std::array<std::array<std::int32_t, kHallOfFameEntries>, kHallOfFameTables> kDefaults{{
    {7000, 6000, 5000, 4000, 3000, 2000, 1000, 500},
    {2000, 1750, 1500, 1000, 800, 500, 300, 200},
    {9, 8, 7, 6, 5, 4, 3, 2},
}};

constexpr std::size_t kNameWidth = kHighScoreNameSize - 1;

const char* tableWhat(int table) {
    switch (table) {
        case hfCareer: return "The career hall of fame";
        case hfSinglePlayer: return "The single player hall of fame";
        default: return "The versus computer hall of fame";
    }
}

// Any number outside 0 to 2 means the career table, which keeps the array accesses in range.
int clampTable(int table) { return table < 0 || table >= kHallOfFameTables ? hfCareer : table; }

// Records (name, score) into `t` by the hall of fame's rule; returns the
// place 1..8 where it landed, 0 when the table is unchanged.
int apply(THighScoreTable& t, const std::string& name, std::int32_t score) {
    bool found = false, better = false;
    int last = -1;
    for (int k = 0; k < kHallOfFameEntries; ++k) {
        if (t[k].Name != name) continue;  // both in capitals
        found = true;
        better = better || t[k].Score < score;
        // Ends at the lowest entry with this name. If the name stands in the table several times,
        // only that entry is replaced.
        last = k;
    }
    // An equal score is not better, so repeating a result changes nothing.
    if (found && !better) return 0;  // a player keeps his best result
    // The work is done on a copy, so a return of 0 further down leaves the table untouched.
    THighScoreTable next = t;
    if (found) {
        // Closes the gap of the old entry before the place is looked for, so the player's own old
        // result does not count as a rival. The last slot becomes free with score 0.
        for (int k = last; k < kHallOfFameEntries - 1; ++k) next[k] = next[k + 1];
        next[kHallOfFameEntries - 1] = {};
    }
    // Takes the first entry with a strictly lower score, so a newcomer lands below equal scores.
    // With the career defaults 7000, 6000, 5000, a score of 6500 stops at index 1 and the function
    // returns place 2.
    int place = -1;
    for (int k = 0; k < kHallOfFameEntries && place < 0; ++k)
        if (next[k].Score < score) place = k;
    if (place < 0) return 0;
    // Runs from the bottom up so that no entry is overwritten before it has been moved. The eighth
    // entry drops out; for a player already listed, that is the slot freed above.
    for (int k = kHallOfFameEntries - 1; k > place; --k) next[k] = next[k - 1];
    next[place] = {name, score};
    t = next;
    return place + 1;
}

}  // namespace

THighScoreTable defaultHighScoreTable(int table) {
    THighScoreTable t;
    for (int k = 0; k < kHallOfFameEntries; ++k)
        t[k] = {std::string(kAnonymousName), kDefaults[clampTable(table)][k]};
    return t;
}

// Fills the whole table even after a fault and reports the first one. Names and scores lie in
// separate blocks: entry 3 has its name at byte 512 and its score at byte 2056.
HighScoreDecode decodeHighScoreTable(std::span<const std::uint8_t> bytes) {
    HighScoreDecode d;
    if (bytes.size() < kHighScoreRecordSize) {
        d.Fault = "it holds " + std::to_string(bytes.size()) + " of its 2080 bytes";
        return d;
    }
    for (int k = 0; k < kHallOfFameEntries; ++k) {
        THighScoreEntry& e = d.Table[k];
        e.Name = record::getShortString(bytes, kHighScoreNameSize * std::size_t(k), kNameWidth).Text;
        e.Score = record::getInt32(bytes, kHighScoreScoresOffset + 4 * std::size_t(k));
        const std::string entry = "entry " + std::to_string(k + 1);
        // An empty name is allowed, since a free entry has none.
        if (d.Fault.empty() && !e.Name.empty() && !isValidPlayerName(e.Name))
            d.Fault = "the name of " + entry + " is not a player name";
        if (d.Fault.empty() && e.Score < 0)
            d.Fault = "the score of " + entry + " is negative";
        // Equal neighbours are accepted; only a rise is a fault.
        if (d.Fault.empty() && k > 0 && e.Score > d.Table[k - 1].Score)
            d.Fault = "the score of " + entry + " is higher than the one above it";
    }
    return d;
}

std::array<std::uint8_t, kHighScoreRecordSize> encodeHighScoreTable(const THighScoreTable& table) {
    std::array<std::uint8_t, kHighScoreRecordSize> bytes{};
    for (int k = 0; k < kHallOfFameEntries; ++k) {
        record::putShortString(bytes, kHighScoreNameSize * std::size_t(k), kNameWidth, table[k].Name);
        record::putInt32(bytes, kHighScoreScoresOffset + 4 * std::size_t(k), table[k].Score);
    }
    return bytes;
}

// Gives all three tables their defaults, so they can be judged and shown before LoadTables has
// run.
THighScores::THighScores() {
    for (int t = 0; t < kHallOfFameTables; ++t) tables_[t] = defaultHighScoreTable(t);
}

std::filesystem::path THighScores::FileName(int table) const {
    switch (clampTable(table)) {
        case hfCareer: return CareerModeFileName;
        case hfSinglePlayer: return SinglePlayerModeFileName;
        default: return VsCompModeFileName;
    }
}

RecordNote THighScores::LoadTables() {
    RecordNote all;
    // A table that fails does not stop the next ones; their notes are gathered into one.
    for (int t = 0; t < kHallOfFameTables; ++t) all.Add(loadTable(t));
    return all;
}

RecordNote THighScores::loadTable(int table) {
    const std::filesystem::path file = FileName(table);
    tables_[table] = defaultHighScoreTable(table);
    RecordRead read = readRecordFile(file, kHighScoreRecordSize);
    const std::string goesOn = "It starts again from its first eight ANONYMOUS entries.";
    switch (read.Status) {
        case RecordStatus::Missing: {
            RecordNote note = writeTable(table);
            // Reports Missing only when the default table was written without a complaint;
            // otherwise the write's own status stays.
            if (note.Quiet()) note.Status = RecordStatus::Missing;
            return note;
        }
        case RecordStatus::Unreadable:
            return unreadableNote(file, tableWhat(table), read.Why,
                                  "The game goes on with its first eight ANONYMOUS entries.");
        default: break;
    }
    HighScoreDecode d = decodeHighScoreTable(read.Bytes);
    const std::string fault = read.Status == RecordStatus::Damaged ? read.Why : d.Fault;
    if (fault.empty()) {
        tables_[table] = d.Table;
        return {};
    }
    // The damaged file must be moved aside before the defaults are written, because both use the
    // same path.
    RecordNote note = quarantine(file, tableWhat(table), fault, goesOn);
    note.Add(writeTable(table));
    return note;
}

RecordNote THighScores::SaveTables() {
    RecordNote all;
    for (int t = 0; t < kHallOfFameTables; ++t) all.Add(writeTable(t));
    return all;
}

RecordNote THighScores::writeTable(int table) {
    const auto bytes = encodeHighScoreTable(tables_[table]);
    return writeRecordFile(FileName(table), bytes,
                           "The hall of fame will be saved again at the next change.");
}

// Looks at the scores alone, not at names. Judge can still refuse a score that passes here, when
// the player already has an equal or better result.
bool THighScores::Qualifies(int table, std::int32_t score) const {
    for (const THighScoreEntry& e : tables_[clampTable(table)])
        if (e.Score < score) return true;
    return false;
}

TScoreClaim THighScores::Judge(int table, std::string_view name, std::int32_t score) const {
    TScoreClaim claim;
    claim.Table = clampTable(table);
    claim.Name = normalisePlayerName(name);
    claim.Score = score;
    // For an invalid name the claim goes back with Place 0 and Qualifies false, which Record then
    // ignores.
    if (!isValidPlayerName(claim.Name)) return claim;
    THighScoreTable copy = tables_[claim.Table];
    claim.Place = apply(copy, claim.Name, score);
    claim.Qualifies = claim.Place > 0;
    return claim;
}

RecordNote THighScores::Record(const TScoreClaim& claim) {
    if (!claim.Qualifies || !isValidPlayerName(claim.Name)) return {};
    const int table = clampTable(claim.Table);
    // Ranks the claim again on the real table instead of using claim.Place. The table in memory
    // keeps the new entry even if the write that follows fails.
    if (apply(tables_[table], claim.Name, claim.Score) == 0) return {};
    return writeTable(table);
}

RecordNote THighScores::RecordScore(int table, std::string_view name, std::int32_t score) {
    return Record(Judge(table, name, score));
}

const THighScoreTable& THighScores::Table(int table) const { return tables_[clampTable(table)]; }

const THighScoreEntry& THighScores::Entry(int table, int k) const {
    // Static, because the function returns a reference that must outlive the call.
    static const THighScoreEntry none;
    if (k < 1 || k > kHallOfFameEntries) return none;
    return Table(table)[k - 1];
}

std::string THighScores::RowText(int table, int k) const {
    const THighScoreEntry& e = Entry(table, k);
    const std::string score = std::to_string(e.Score);
    std::string row = std::to_string(k) + ". " + e.Name + " - ";
    // Tests the clamped number, so an unknown table gets the dollar form of the career table that
    // Entry reads.
    return clampTable(table) == hfVersusComputer ? row + score + " wins" : row + "$" + score;
}

}  // namespace sagerun
