/*
 * Checks how the words of a command line become an action, an optional full-screen choice, an exit
 * status and a text to show. A single table drives it: the arguments of each row are put behind a
 * program name, parsed, and the result is compared field by field with the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/GameCommandLine.hpp"

namespace sagerun {
namespace {

using Action = GameCommandLine::Action;

TEST(GameCommandLine, ReadsWhatAPlayerTypes) {
    // Help asked for first wins over a later unknown option and ends with status 0, while wrong
    // arguments end with 2.
    const struct {
        std::vector<std::string> args;
        Action action;
        int fullScreen;  // -1 unset, 0 windowed, 1 full screen
        int status;
        const char* says;  // part of the text, or "" for none
    } cases[] = {
        {{}, Action::Play, -1, 0, ""},
        {{"--windowed"}, Action::Play, 0, 0, ""},
        {{"-f"}, Action::Play, 1, 0, ""},
        {{"--fullscreen", "--windowed"}, Action::Play, 0, 0, ""},  // the last one wins
        {{"--help"}, Action::Help, -1, 0, "--windowed"},
        {{"-h", "--bogus"}, Action::Help, -1, 0, "Usage: sagerun"},
        {{"--version"}, Action::Version, -1, 0, "Sagerun "},
        {{"--bogus"}, Action::Wrong, -1, 2, "unknown option \"--bogus\""},
        {{"--windowed", "topic.lsp"}, Action::Wrong, -1, 2, "unexpected argument \"topic.lsp\""},
        {{"-"}, Action::Wrong, -1, 2, "unexpected argument"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {"sagerun"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const GameCommandLine line = ParseGameCommandLine(argv);
        const std::string what = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.action, c.action) << what;
        EXPECT_EQ(line.ExitStatus(), c.status) << what;
        // The screen choice is compared only for Play; an unset one is turned into -1 to match the
        // table.
        if (line.action == Action::Play)
            EXPECT_EQ(line.fullScreen ? int(*line.fullScreen) : -1, c.fullScreen) << what;
        EXPECT_NE(line.text.find(c.says), std::string::npos) << what << ": " << line.text;
    }
}

}  // namespace
}  // namespace sagerun
