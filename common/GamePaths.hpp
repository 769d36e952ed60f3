#pragma once
// Where the game's files live. The game folder is found from the running
// program's own location, never from the current directory. Every file the
// programs write goes through writablePath(), the one place that decides
// where a player's files live:
//
// - A portable game folder (build/game, or a copy of it anywhere the player
//   can write) keeps everything in itself, as it always has.
// - An installed game folder (see isInstalledGameFolder) is only read; every
//   file the game and Quillbox write (names, options, hall of fame, SAVE/,
//   TOPIC/, the usage marks of the installed topics) goes under the user's
//   data folder, $XDG_DATA_HOME/sagerun (by default ~/.local/share/sagerun),
//   created on first use.
//
// An installation puts the programs in <prefix>/bin and the game folder in
// <prefix>/share/sagerun; a program that finds no "Data-G" beside itself
// looks there.

#include <filesystem>
#include <string_view>

namespace sagerun {

struct GameFolders {
    std::filesystem::path game;        // holds "Data-G", "Data-S", ...
    std::filesystem::path data;        // DATA/
    std::filesystem::path defTopics;   // DATA/DEFTOPIC/
    std::filesystem::path miscTopics;  // DATA/MISCTOPIC/
    std::filesystem::path narration;   // DATA/NARRATION/
    std::filesystem::path music;       // MUSIC/
    std::filesystem::path save;        // SAVE/   (writable)
    std::filesystem::path myTopics;    // TOPIC/  (writable)
    std::filesystem::path fsData;      // fsdata/
    std::filesystem::path fsCommand;   // fscommand/
};

// The file the install step puts into the installed game folder.
inline constexpr std::string_view kInstalledMarker = "INSTALLED";

// The folder of the running executable (resolved through /proc/self/exe).
std::filesystem::path executableFolder();

// The game folder of a program living in `programFolder`: the folder itself
// when it holds "Data-G"; else the installed game folder relative to it
// (<prefix>/bin → <prefix>/share/sagerun) when that holds "Data-G"; else the
// folder itself.
std::filesystem::path locateGameFolder(const std::filesystem::path& programFolder);

// The game folder when the running program is Quillbox: the parent of its
// folder in a portable game folder (Quillbox lives in TOPIC/), the installed
// game folder for an installed Quillbox.
std::filesystem::path gameFolderFromQuillbox(const std::filesystem::path& quillboxFolder);
// The folder holding Quillbox's own read-only files ("Letters-G", its window
// picture): its own folder in a portable game folder, else the game folder's
// TOPIC/.
std::filesystem::path quillboxResourceFolder(const std::filesystem::path& quillboxFolder);

// True when the game folder is installed and read-only: it holds the marker
// file "INSTALLED", or this user cannot write into it.
bool isInstalledGameFolder(const std::filesystem::path& gameFolder);

// The user's data folder: $XDG_DATA_HOME/sagerun when XDG_DATA_HOME is an
// absolute path, else $HOME/.local/share/sagerun (the home folder from the
// password database when HOME is not set). Not created here.
std::filesystem::path userDataFolder();

// The writable file or folder `relative` (for example "SAVE", "TOPIC",
// "Options.dat", "Names.dat", "Career.hsd", "DATA/DEFTOPIC/x.lsd") of the game
// folder: gameFolder / relative for a portable game folder; for an installed
// one userDataFolder() / relative, whose folder is created (mode 0700) when
// missing.
std::filesystem::path writablePath(const std::filesystem::path& gameFolder,
                                   const std::filesystem::path& relative);

// Where the usage marks of a topic file are kept: the file itself, unless it
// lies in an installed game folder; then a per-user copy of its record at
// writablePath(game folder, the file's path inside it).
std::filesystem::path usageMarksFile(const std::filesystem::path& topicFile);

// The folders of a game folder (or of a program folder, see
// locateGameFolder). For an installed game folder this also makes sure the
// writable SAVE/ and TOPIC/ exist and that SAVE/ holds the installation's own
// files of SAVE/ (the default random topic list).
GameFolders gameFolders(const std::filesystem::path& gameFolder);

}  // namespace sagerun
