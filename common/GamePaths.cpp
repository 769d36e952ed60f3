#include "GamePaths.hpp"

#include <system_error>

namespace sagerun {

std::filesystem::path executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path gameFolderFromQuillbox(const std::filesystem::path& quillboxFolder) {
    return quillboxFolder.parent_path();
}

std::filesystem::path writablePath(const std::filesystem::path& gameFolder,
                                   const std::filesystem::path& relative) {
    return gameFolder / relative;
}

GameFolders gameFolders(const std::filesystem::path& gameFolder) {
    GameFolders f;
    f.game = gameFolder;
    f.data = gameFolder / "DATA";
    f.defTopics = f.data / "DEFTOPIC";
    f.miscTopics = f.data / "MISCTOPIC";
    f.narration = f.data / "NARRATION";
    f.music = gameFolder / "MUSIC";
    f.save = writablePath(gameFolder, "SAVE");
    f.myTopics = writablePath(gameFolder, "TOPIC");
    f.fsData = gameFolder / "fsdata";
    f.fsCommand = gameFolder / "fscommand";
    return f;
}

}  // namespace sagerun
