#pragma once
// The game's command line: sagerun [--windowed | --fullscreen] [--help]
// [--version]. The display options hold for this run only; the saved
// full-screen option stays as it is.

#include <optional>
#include <string>
#include <vector>

namespace sagerun {

struct GameCommandLine {
    enum class Action { Play, Help, Version, Wrong };
    Action action = Action::Play;
    // Full screen (true) or a window (false) for this run; unset: the option's.
    std::optional<bool> fullScreen;
    // What to print: the help, the version, or what is wrong (with a hint).
    std::string text;
    // The exit status when the game does not start.
    int ExitStatus() const { return action == Action::Wrong ? 2 : 0; }
};

// argv[0] is the program; the rest are read in order (the last display
// option wins).
GameCommandLine ParseGameCommandLine(const std::vector<std::string>& arguments);

}  // namespace sagerun
