#pragma once
// Reader of the catalogue containers written by tools/catpack.py
// (see docs/catalogue-format.md). It only splits a file into its items; the
// pictures and sounds inside are decoded by the program that uses them.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sagerun {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ImageItemData {
    std::string name;
    int patternWidth = 0;
    int patternHeight = 0;
    int skipWidth = 0;
    int skipHeight = 0;
    bool transparent = false;
    std::uint8_t keyR = 255, keyG = 0, keyB = 255;
    std::vector<std::uint8_t> png;
};

struct SoundItemData {
    std::string name;
    bool loop = false;
    int maxPlayingCount = 1;
    std::vector<std::uint8_t> wav;
};

// Both throw CatalogueError with a message naming the file and the fault.
std::vector<ImageItemData> readImageCatalogue(const std::filesystem::path& file);
std::vector<SoundItemData> readSoundCatalogue(const std::filesystem::path& file);

// The same from bytes already in memory; `label` names the source in messages.
std::vector<ImageItemData> parseImageCatalogue(const std::vector<std::uint8_t>& bytes,
                                               const std::string& label);
std::vector<SoundItemData> parseSoundCatalogue(const std::vector<std::uint8_t>& bytes,
                                               const std::string& label);

// ASCII lower case, the key under which names are compared.
std::string foldName(std::string_view name);

}  // namespace sagerun
