#pragma once
// The narration file "Balloon.nar": 100 pages of 876 bytes, page 1 first, no
// header (87600 bytes). A page holds 15 lines of text (a length byte and 50
// characters each), 3 unused bytes, then 3 pictures (a file name of a length
// byte and 27 characters, then X and Y from the balloon's top-left corner as
// 32-bit signed little-endian integers), 36 bytes apart.
//
// The file comes with the installation but is read like any file someone
// else may have put there: lengths are clamped to their fields, a short,
// missing or unreadable file leaves every page empty, and a picture name is
// only ever looked up among the files of the narration folder, never joined
// to a path.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace sagerun {

struct TNarrationPicture {
    std::string FileName;  // empty: no picture
    int X = 0, Y = 0;      // from the balloon's top-left corner
};

struct TNarrationPage {
    static constexpr int kLines = 15;
    static constexpr int kPictures = 3;
    std::array<std::string, kLines> Lines;
    std::array<TNarrationPicture, kPictures> Pictures;
};

class TNarrationFile {
   public:
    static constexpr int kPages = 100;
    static constexpr std::size_t kPageBytes = 876;
    static constexpr std::size_t kFileBytes = kPages * kPageBytes;
    static constexpr std::size_t kLineChars = 50;
    static constexpr std::size_t kNameChars = 27;
    // Picture coordinates are kept to this range, so that adding them to the
    // balloon's place can never overflow.
    static constexpr int kMaxOffset = 4000;

    // Page n, clamped to 1..kPages.
    const TNarrationPage& Page(int n) const;

    // The pages of the bytes; false (and every page empty) when there are
    // fewer than kFileBytes. Bytes past the record are ignored.
    bool Decode(std::span<const std::uint8_t> bytes);

    // Reads `fileName` of `folder` and lists the folder's pictures. Returns
    // "" when the file was read or is not there (the pages then stay empty,
    // as an installation without narration has them), else what is wrong
    // with it; its pages are empty then too.
    std::string Load(const std::filesystem::path& folder, const std::string& fileName);
    bool Loaded() const { return loaded_; }

    // The file of the narration folder a page's picture names: the name's
    // last part (after '/' or '\'), matched without letter case against the
    // regular files listed by Load. Empty when there is none.
    std::filesystem::path FindPicture(std::string_view name) const;
    // The listing itself: lower-cased name -> file. Tests and Load fill it.
    void ListFolder(const std::filesystem::path& folder);

    // The key a picture name is looked up by ("" for a name that can name
    // no file of the folder: empty, ".", "..", or holding control bytes).
    static std::string PictureKey(std::string_view name);

   private:
    std::array<TNarrationPage, kPages> pages_{};
    std::map<std::string, std::filesystem::path> pictures_;
    bool loaded_ = false;
};

}  // namespace sagerun
