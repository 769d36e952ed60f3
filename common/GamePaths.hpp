#pragma once
// Where the game's files live. The game folder is found from the running
// program's own location, never from the current directory. Every file the
// programs write goes through writableFolder(), so that an installation in a
// read-only place can later keep them elsewhere.

#include <filesystem>

namespace sagerun {

struct GameFolders {
    std::filesystem::path game;        // holds "Data-G", "Data-S", Options.dat, ...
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

// The folder of the running executable (resolved through /proc/self/exe).
std::filesystem::path executableFolder();

// The game folder when the running program is Quillbox, which lives in TOPIC/.
std::filesystem::path gameFolderFromQuillbox(const std::filesystem::path& quillboxFolder);

// The folder that holds the writable file or folder `relative` (for example
// "SAVE", "TOPIC", "Options.dat", "Names.dat", "Career.hsd", or a topic's
// folder for its usage marks). Today every writable file stays in the game
// folder; this is the one place to change that.
std::filesystem::path writablePath(const std::filesystem::path& gameFolder,
                                   const std::filesystem::path& relative);

GameFolders gameFolders(const std::filesystem::path& gameFolder);

}  // namespace sagerun
