/*
 * Turns the fixed-size narration record into pages and finds the picture files those pages name.
 * Load empties the pages, lists the folder, reads the file and passes its bytes to Decode, which
 * fills the whole set of pages or leaves them all empty. The listing is made before the file is
 * looked for, so FindPicture works from it even when there are no pages. ListFolder and
 * FindPicture both go through PictureKey, which keeps the stored keys and the looked-up names in
 * the same form.
 */
#include "story/NarrationFile.hpp"

#include <algorithm>
#include <exception>
#include <system_error>

#include "FileRead.hpp"
#include "MessageText.hpp"
#include "TopicFile.hpp"  // asciiLower
#include "records/RecordBytes.hpp"

namespace sagerun {

namespace {

constexpr std::size_t kLineBytes = 1 + TNarrationFile::kLineChars;
// The 15 lines take 15 * 51 = 765 bytes; the 3 unused bytes after them bring the pictures to 768.
constexpr std::size_t kPicturesAt = 768;
constexpr std::size_t kPictureBytes = 36;
constexpr std::size_t kPictureXAt = 28, kPictureYAt = 32;

int Offset(std::span<const std::uint8_t> bytes, std::size_t at) {
    // A stored 100000 becomes 4000 and a stored -5 stays -5.
    return std::clamp<std::int32_t>(record::getInt32(bytes, at), -TNarrationFile::kMaxOffset,
                                    TNarrationFile::kMaxOffset);
}

}  // namespace

const TNarrationPage& TNarrationFile::Page(int n) const {
    // Page(0) gives the first page and Page(101) the last, so a caller's number cannot index
    // outside the array.
    return pages_[std::clamp(n, 1, kPages) - 1];
}

bool TNarrationFile::Decode(std::span<const std::uint8_t> bytes) {
    // Cleared before the size check, so a failed decode cannot leave pages of an earlier file
    // behind.
    pages_.fill(TNarrationPage{});
    loaded_ = false;
    // This one check covers every read below: the last picture of the last page ends at 99 * 876 +
    // 768 + 3 * 36 = 87600.
    if (bytes.size() < kFileBytes) return false;
    for (int p = 0; p < kPages; ++p) {
        const std::size_t page = std::size_t(p) * kPageBytes;
        TNarrationPage& out = pages_[p];
        for (int k = 0; k < TNarrationPage::kLines; ++k)
            out.Lines[k] = record::getShortString(bytes, page + k * kLineBytes, kLineChars).Text;
        for (int m = 0; m < TNarrationPage::kPictures; ++m) {
            const std::size_t at = page + kPicturesAt + m * kPictureBytes;
            out.Pictures[m].FileName = record::getShortString(bytes, at, kNameChars).Text;
            out.Pictures[m].X = Offset(bytes, at + kPictureXAt);
            out.Pictures[m].Y = Offset(bytes, at + kPictureYAt);
        }
    }
    loaded_ = true;
    return true;
}

std::string TNarrationFile::Load(const std::filesystem::path& folder, const std::string& fileName) {
    // No bytes means too few bytes: this empties the pages and clears loaded_.
    Decode({});
    ListFolder(folder);
    const std::filesystem::path file = folder / fileName;
    std::error_code ec;
    // symlink_status does not follow links, so a link with a missing target counts as present and
    // goes on to the reader instead of passing for "not there".
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return "";
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readRegularFile(
            file, {.maxBytes = kFileBytes, .refuseLarger = false, .kind = "narration file"});
    } catch (const std::exception& e) {
        return std::string(e.what()) + " The narration balloons stay empty.";
    }
    if (Decode(bytes)) return "";
    return "The narration file " + quotedPath(file) + " is too short (" +
           std::to_string(bytes.size()) + " of " + std::to_string(kFileBytes) +
           " bytes). The narration balloons stay empty.";
}

std::string TNarrationFile::PictureKey(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    // "art\Bird.BMP" is cut to "Bird.BMP" here and ends as the key "bird.bmp".
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.empty() || name == "." || name == "..") return "";
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // refused as control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "";
    return asciiLower(name);
}

void TNarrationFile::ListFolder(const std::filesystem::path& folder) {
    pictures_.clear();
    std::error_code ec;
    // An error while listing ends the loop without a report; the files found so far stay listed.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Regular files only: no links, no folders, nothing hidden.
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        // is_regular_file follows a link to its target, so links need the second test.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string key = PictureKey(name);
        if (key.empty()) continue;
        // Two names differing only in case: the first in name order wins.
        auto [at, added] = pictures_.emplace(key, it->path());
        // Directory order is unspecified; comparing the names makes the choice the same on every
        // run.
        if (!added && it->path().filename() < at->second.filename()) at->second = it->path();
    }
}

std::filesystem::path TNarrationFile::FindPicture(std::string_view name) const {
    const std::string key = PictureKey(name);
    if (key.empty()) return {};
    const auto at = pictures_.find(key);
    return at == pictures_.end() ? std::filesystem::path() : at->second;
}

}  // namespace sagerun
