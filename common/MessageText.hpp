#pragma once
// Texts for the player built from bytes the game did not write itself (names
// inside a catalogue, topic names from a list, file names). Such bytes are
// shown escaped: a NUL would cut the message short and control bytes would
// reach the terminal.

#include <filesystem>
#include <string>
#include <string_view>

namespace sagerun {

// Printable ASCII and well-formed UTF-8 letters stay as they are; control
// bytes (also the 8-bit ones) and bytes that are not UTF-8 become \xNN.
// Escaping an escaped text changes nothing.
std::string escapeBytes(std::string_view bytes);

// The path, escaped, between double quotes.
std::string quotedPath(const std::filesystem::path& path);

}  // namespace sagerun
