#pragma once
// Quillbox from a terminal or a script: --import turns a word list into a
// topic file without opening a window (no display needed); --help and
// --version say what they say. Without arguments Quillbox opens its window.

namespace quillbox {

// True when the arguments ask for the command line. Qt's own window options
// (-platform, -style, ...) alone still open the window.
bool isCommandLineRun(int argc, char** argv);

// Runs the command line and returns the exit status: 0 when a topic was
// written (or help or the version shown), 1 when the import failed, 2 for
// arguments that make no sense. Messages go to stderr, the summary to stdout.
int runCommandLine(int argc, char** argv);

}  // namespace quillbox
