#pragma once
// Player names are keys, never paths. A name is 1 to 12 characters of 'A'..'Z',
// '0'..'9' and the space, and not only spaces (the name entry turns a blank
// entry into "PLAYER"). Every file built from a name (the career save, the
// random topic list) is a plain file directly inside the save folder.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sagerun {

inline constexpr std::size_t kPlayerNameMax = 12;
inline constexpr std::string_view kDefaultPlayerName = "PLAYER";

// A character the name entry takes (after upper-casing a..z).
bool isPlayerNameChar(char c);

// The name as the game keeps it: a..z upper-cased (ASCII only), cut to 12.
std::string normalisePlayerName(std::string_view typed);

// True for a name the game accepts as a key (see above). No normalising.
bool isValidPlayerName(std::string_view name);

// saveFolder / (name + suffix) when `name` is a valid player name and the
// result is a plain name directly inside `saveFolder`; std::nullopt otherwise.
std::optional<std::filesystem::path> playerFile(const std::filesystem::path& saveFolder,
                                                std::string_view name, std::string_view suffix);

// Deletes saveFolder / (name + suffix) when it is a regular file directly
// inside the folder. A symlink (to a file or elsewhere), a folder or any other
// entry of that name is left alone; so is a missing file. Returns an empty
// string, or the reason a regular file could not be deleted.
std::string deletePlayerFile(const std::filesystem::path& saveFolder, std::string_view name,
                             std::string_view suffix);

}  // namespace sagerun
