#pragma once
// TGameOptions: the player's settings as the main form applies them, and the
// file "Options.dat" that keeps them between games.
//
// "Options.dat" is one record of exactly 16 bytes, little-endian, no header:
//    0  1  Sound (0/1; any non-zero byte reads as on)
//    1  1  Music
//    2  2  padding (0 in a new file; written back as read)
//    4  4  SFXVolume, signed 32-bit, slider position 1..7
//    8  4  MusicVolume, signed 32-bit, 1..7
//   12  1  FullScreen
//   13  1  PlayerIndex, 0..255 (the player list's slot selected last; kept as
//          stored, a value outside 1..6 simply selects no slot of its own)
//   14  2  padding
//
// A short file, a volume outside 1..7 or a file that is not a regular file is
// damaged: it is kept as "Options.dat.bad" and the defaults are used (and
// written). A missing file is created with the defaults.
//
// The main form changes the fields directly, so the options cannot save
// themselves: the form calls SaveOptions() after every change it makes
// (options screen confirmed, display mode switched, player selected) and on
// quit. SaveOptions writes at once and returns what to tell the player.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/RecordFile.hpp"

namespace sagerun {

inline constexpr std::size_t kOptionsRecordSize = 16;
inline constexpr int kVolumePositions = 7;
inline constexpr std::string_view kOptionsFileName = "Options.dat";

struct TGameOptions {
    bool Sound = true;
    bool Music = true;
    int SFXVolume = 6;    // slider position 1..7
    int MusicVolume = 4;  // slider position 1..7
    bool FullScreen = true;
    std::uint8_t PlayerIndex = 1;

    // The folder of the options file and its name (the main form: the
    // writable folder and "Options.dat").
    std::filesystem::path SaveFilePath;
    std::string SaveFileName{kOptionsFileName};

    std::filesystem::path FileName() const { return SaveFilePath / SaveFileName; }

    // Reads the file into the six values; see above. Never throws.
    RecordNote LoadOptions();
    // Writes the six values now.
    RecordNote SaveOptions();

    // The padding bytes 2, 3, 14, 15 as last read (zero for a new file).
    std::array<std::uint8_t, 4> Padding{};
};

struct OptionsDecode {
    TGameOptions Options;  // the defaults when there is a fault
    std::string Fault;     // empty for a clean record
};

// Decodes the first 16 bytes (fewer: the defaults and a fault).
OptionsDecode decodeOptions(std::span<const std::uint8_t> bytes);
// Encodes the six values and the kept padding. Volumes are written as they
// are; a volume outside 1..7 is brought to the nearest end first, so the
// game never writes a file it would call damaged.
std::array<std::uint8_t, kOptionsRecordSize> encodeOptions(const TGameOptions& options);

}  // namespace sagerun
