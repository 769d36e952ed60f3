#pragma once
// THighScores: the hall of fame, three tables of the eight best results:
// 0 career (money), 1 single player (money), 2 versus computer (won matches).
//
// Each table is its own file ("Career.hsd", "1Player.hsd", "VsComp.hsd"), one
// record of exactly 2080 bytes:
//      0 + 256 × (k − 1)  256  name of entry k (k = 1..8): a length byte, then
//                              255 character bytes (capitals)
//   2048 +   4 × (k − 1)    4  score of entry k, signed 32-bit little-endian
// Entry 1 is the best; scores never rise from one entry to the next.
//
// An entry's name is a player name (PlayerName.hpp) or empty (an entry left
// free, score 0). A short file, a name that is not a player name, a negative
// score or scores out of order make the file damaged: it is kept as
// "<file>.bad" and the table starts again from its default. A missing file is
// written with its default table.
//
// Every change of a table is written at once (only that table's file); each
// operation returns a RecordNote. Drawing the rows belongs to the hall-of-fame
// screen: RowText gives the text of a row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/RecordFile.hpp"

namespace sagerun {

inline constexpr int kHallOfFameTables = 3;
inline constexpr int kHallOfFameEntries = 8;
inline constexpr std::size_t kHighScoreRecordSize = 2080;
inline constexpr std::size_t kHighScoreNameSize = 256;
inline constexpr std::size_t kHighScoreScoresOffset = 2048;
inline constexpr std::string_view kAnonymousName = "ANONYMOUS";

enum HallOfFameTable : int { hfCareer = 0, hfSinglePlayer = 1, hfVersusComputer = 2 };

struct THighScoreEntry {
    std::string Name;
    std::int32_t Score = 0;
    friend bool operator==(const THighScoreEntry&, const THighScoreEntry&) = default;
};

using THighScoreTable = std::array<THighScoreEntry, kHallOfFameEntries>;

// Eight ANONYMOUS entries with the table's default scores.
THighScoreTable defaultHighScoreTable(int table);

struct HighScoreDecode {
    THighScoreTable Table{};  // as read (names cut to 255); check Fault first
    std::string Fault;        // empty for a clean record
};

// Decodes the first 2080 bytes (fewer: a fault).
HighScoreDecode decodeHighScoreTable(std::span<const std::uint8_t> bytes);
// Encodes a table; names are cut to 255 characters, unused bytes are zero.
std::array<std::uint8_t, kHighScoreRecordSize> encodeHighScoreTable(const THighScoreTable& table);

// A result judged against a table once, before it is recorded: the same
// judgement decides the "new hall of fame" sign and where the game goes after
// recording it, so the two can never disagree.
struct TScoreClaim {
    int Table = hfCareer;
    std::string Name;        // upper-cased player name
    std::int32_t Score = 0;
    bool Qualifies = false;  // recording it puts (or moves) the name into the table
    int Place = 0;           // 1..8 where it lands, 0 when it does not
};

class THighScores {
public:
    // The three files (the main form: the writable folder + "Career.hsd",
    // "1Player.hsd", "VsComp.hsd").
    std::filesystem::path CareerModeFileName{"Career.hsd"};
    std::filesystem::path SinglePlayerModeFileName{"1Player.hsd"};
    std::filesystem::path VsCompModeFileName{"VsComp.hsd"};

    THighScores();

    // Reads the three tables (see above). All their messages come as one note.
    RecordNote LoadTables();
    // Writes the three tables now (on quit; every change has been written).
    RecordNote SaveTables();

    // The plain rule: true when one of the eight scores is lower than `score`.
    bool Qualifies(int table, std::int32_t score) const;

    // What recording (name, score) would do to the table, without doing it.
    TScoreClaim Judge(int table, std::string_view name, std::int32_t score) const;
    // Records a judged claim (the table must not have changed since) and
    // writes the table. Does nothing for a claim that does not qualify.
    RecordNote Record(const TScoreClaim& claim);
    // Judge and Record in one, for results without a sign of their own.
    RecordNote RecordScore(int table, std::string_view name, std::int32_t score);

    const THighScoreTable& Table(int table) const;
    const THighScoreEntry& Entry(int table, int k) const;  // k = 1..8
    // "1. PAT - $6500" in the money tables, "3. PAT - 7 wins" in versus computer.
    std::string RowText(int table, int k) const;

    std::filesystem::path FileName(int table) const;

private:
    RecordNote loadTable(int table);
    RecordNote writeTable(int table);

    std::array<THighScoreTable, kHallOfFameTables> tables_{};
};

}  // namespace sagerun
