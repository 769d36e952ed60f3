/*
 * Turns the program's arguments into one decision: play, print the help or the version, or report
 * a wrong argument. They are read once from left to right; the first help, version or unrecognised
 * argument ends the reading, while a display option only leaves its value behind and reading goes
 * on.
 */
#include "shell/GameCommandLine.hpp"

#include "MessageText.hpp"

#ifndef SAGERUN_VERSION
#define SAGERUN_VERSION "1.0"
#endif

namespace sagerun {

namespace {

const char* const kHelp =
    "Usage: sagerun [OPTION]\n"
    "A Western hangman: shoot the bottles that hide the letters of a phrase.\n"
    "\n"
    "  -f, --fullscreen  play full screen this time (the saved option stays)\n"
    "  -w, --windowed    play in a window this time (the saved option stays)\n"
    "  -h, --help        show this help and exit\n"
    "  -V, --version     show the version and exit\n"
    "\n"
    "Alt+Enter switches between a window and full screen while playing.";

}  // namespace

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& arguments) {
    GameCommandLine line;
    // With no arguments, or an empty vector, the loop never runs and the defaults stand: Play,
    // with no display choice.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "-h" || a == "--help") {
            line.action = GameCommandLine::Action::Help;
            line.text = kHelp;
            return line;
        }
        if (a == "-V" || a == "--version") {
            line.action = GameCommandLine::Action::Version;
            line.text = std::string("Sagerun ") + SAGERUN_VERSION;
            return line;
        }
        if (a == "-f" || a == "--fullscreen") {
            line.fullScreen = true;
        } else if (a == "-w" || a == "--windowed") {
            line.fullScreen = false;
        } else {
            line.action = GameCommandLine::Action::Wrong;
            // "-x" counts as an unknown option, but a lone "-" or an empty string as an unexpected
            // argument. The size test must come before a[0] is read.
            const bool option = a.size() > 1 && a[0] == '-';
            line.text = std::string("sagerun: ") + (option ? "unknown option " : "unexpected argument ") +
                        "\"" + escapeBytes(a) + "\"\nTry \"sagerun --help\" for the options.";
            return line;
        }
    }
    return line;
}

}  // namespace sagerun
