/*
 * Extracts a web address from shortcut text and launches another program as a child process. A
 * shortcut file's bytes go through the parser, whose candidate address must pass a final check; a
 * rejected file, text or address comes back as an empty optional. Launching reports failure
 * through its return value and an optional text instead. The functions share no state of their
 * own, so call order is free.
 */
#include "shell/DistributionHooks.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "FileRead.hpp"

extern char** environ;

namespace sagerun {

namespace {

constexpr std::size_t kMaxShortcutSize = 4096;

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool AcceptableUrl(const std::string& url) {
    const std::string lower = Lower(url);
    std::size_t rest = 0;
    if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else
        return false;
    if (url.size() <= rest) return false;
    // Unsigned, so bytes from 0x80 up pass; as negative signed chars they would fall below 0x21
    // and be refused.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;
    return true;
}

}  // namespace

std::optional<std::string> ParseInternetShortcut(const std::string& text) {
    if (text.size() > kMaxShortcutSize) return std::nullopt;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            // Every header line sets this anew, so another section's URL key is skipped.
            inSection = Lower(line) == "[internetshortcut]";
            continue;
        }
        if (!inSection) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (Lower(Trim(line.substr(0, eq))) != "url") continue;
        const std::string url = Trim(line.substr(eq + 1));
        if (AcceptableUrl(url)) return url;
        // The first URL key in the section decides; a later one is not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ReadInternetShortcut(const std::filesystem::path& file) {
    try {
        const auto bytes = readRegularFile(file, {.maxBytes = kMaxShortcutSize});
        return ParseInternetShortcut(std::string(bytes.begin(), bytes.end()));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool IsPlainExecutable(const std::filesystem::path& file) {
    struct stat st {};
    // lstat examines a symbolic link itself rather than its target, so the S_ISREG test below
    // turns links away.
    if (lstat(file.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return false;
    return access(file.c_str(), X_OK) == 0;
}

bool SpawnProgram(const std::filesystem::path& program, std::string* error, pid_t* pid) {
    if (!program.is_absolute()) {
        if (error) *error = "not an absolute path";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec) || access(program.c_str(), X_OK) != 0) {
        if (error) *error = "not an executable file";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard input, output and error reach the program.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const std::string path = program.string();
    // The program sees only its own path as argv[0]; the null ends the list.
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int rc = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawn returns the error number itself, so rc is translated, not errno.
        if (error) *error = std::strerror(rc);
        return false;
    }
    if (pid) *pid = child;
    return true;
}

}  // namespace sagerun
