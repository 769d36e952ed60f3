#pragma once
// Starting other programs and opening web shortcuts, the safe way: a web
// shortcut is read as an INI file and only an http or https address is
// handed to the desktop's opener; a program is started by its absolute path
// with posix_spawn (no shell, no PATH search, no inherited descriptors) and
// never waited for.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace sagerun {

// The URL= value of the [InternetShortcut] section of a ".url" file, when
// the file is at most 4 KiB and the value is an http:// or https:// address
// without control characters or spaces; nothing otherwise.
std::optional<std::string> ReadInternetShortcut(const std::filesystem::path& file);
std::optional<std::string> ParseInternetShortcut(const std::string& text);

// A regular file (not a symbolic link) that may be executed.
bool IsPlainExecutable(const std::filesystem::path& file);

// Starts the program (an executable regular file, given by its absolute
// path) without arguments; true when it started. On failure
// `error` (when given) holds the reason. `pid` receives the child's id.
bool SpawnProgram(const std::filesystem::path& program, std::string* error = nullptr,
                  pid_t* pid = nullptr);

}  // namespace sagerun
