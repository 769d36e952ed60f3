/*
 * Splits image and sound catalogues, held whole in memory, into their items. The read functions
 * load a file through slurp and pass it to the parse functions, which give parseCatalogue a lambda
 * for the fields that differ between the two kinds. A single Cursor walks the bytes from front to
 * back, so the order of the calls on it is the file layout. Malformed input throws CatalogueError,
 * and no partial list is returned.
 */
#include "CatalogueFile.hpp"

#include <cstring>
#include <unordered_set>

#include "FileRead.hpp"
#include "MessageText.hpp"

namespace sagerun {
namespace {

constexpr char kImageMagic[8] = {'S', 'R', 'G', 'C', 'A', 'T', '1', '\0'};
constexpr char kSoundMagic[8] = {'S', 'R', 'S', 'C', 'A', 'T', '1', '\0'};
constexpr std::uint32_t kMaxItems = 100000;
// The payload limit applies to each item, the file size limit to the whole container.
constexpr std::uint64_t kMaxPayload = 64ull * 1024 * 1024;
constexpr std::size_t kMaxFileSize = 256u * 1024 * 1024;

// Keeps only references to the bytes and the label, so both must outlive it. The methods that take
// data check the bounds first, then move the position.
class Cursor {
public:
    Cursor(const std::vector<std::uint8_t>& bytes, const std::string& label)
        : bytes_(bytes), label_(label) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw CatalogueError(label_ + ": " + what);
    }
    // The position has 64 bits and the callers' lengths at most 32, so the sum cannot wrap. At
    // position 10 of 12 bytes, needing 2 passes and needing 4 fails.
    void need(std::uint64_t n, const char* what) const {
        if (pos_ + n > bytes_.size()) fail(std::string("truncated file (") + what + ")");
    }
    std::uint32_t u8(const char* what) {
        need(1, what);
        return bytes_[pos_++];
    }
    // Low byte first: the bytes 0x34 0x12 give 0x1234, which is 4660.
    std::uint32_t u16(const char* what) {
        need(2, what);
        std::uint32_t v = bytes_[pos_] | (bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32(const char* what) {
        need(4, what);
        // Widened before shifting, because a byte of 128 or more moved up by 24 would overflow a
        // signed int.
        std::uint32_t v = std::uint32_t(bytes_[pos_]) | (std::uint32_t(bytes_[pos_ + 1]) << 8) |
                          (std::uint32_t(bytes_[pos_ + 2]) << 16) |
                          (std::uint32_t(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    std::string text(std::uint32_t n, const char* what) {
        need(n, what);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    std::vector<std::uint8_t> blob(std::uint32_t n, const char* what) {
        // Tested before the bounds, so an absurd length is reported as too large and not as a
        // truncated file.
        if (n > kMaxPayload) fail(std::string("item too large (") + what + ")");
        need(n, what);
        std::vector<std::uint8_t> v(bytes_.begin() + pos_, bytes_.begin() + pos_ + n);
        pos_ += n;
        return v;
    }
    // Has to be the first call, since it compares at the start of the data and sets the position
    // to 8. The closing zero byte counts as part of the magic.
    void magic(const char (&m)[8], const char* kind) {
        if (bytes_.size() < 8 || std::memcmp(bytes_.data(), m, 8) != 0)
            fail(std::string("bad magic, not ") + kind);
        pos_ = 8;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
    const std::string& label_;
    std::uint64_t pos_ = 0;
};

// The set holds folded names, so "Bottle" after "bottle" is a duplicate, while the returned name
// keeps its own spelling.
std::string itemName(Cursor& c, std::unordered_set<std::string>& seen) {
    std::uint32_t len = c.u8("name length");
    if (len == 0) c.fail("empty item name");
    std::string name = c.text(len, "name");
    if (!seen.insert(foldName(name)).second) c.fail("duplicate name '" + escapeBytes(name) + "'");
    return name;
}

std::vector<std::uint8_t> slurp(const std::filesystem::path& file) {
    try {
        return readRegularFile(file, {.maxBytes = kMaxFileSize, .kind = "catalogue"});
    } catch (const FileError& e) {
        std::string why = e.what();
        // The reason now follows the file name and a colon, so its leading capital is lowered.
        if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = char(why[0] - 'A' + 'a');
        throw CatalogueError(escapeBytes(file.filename().native()) + ": " + why);
    }
}

}  // namespace

// Only A to Z change; other bytes, UTF-8 sequences included, stay as they are whatever the locale.
std::string foldName(std::string_view name) {
    std::string s(name);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return s;
}

namespace {

// The frame shared by both kinds of catalogue: magic, item count, the items,
// nothing after them. `readItem` reads one item after its (unique) name.
template <typename Item, typename ReadItem>
std::vector<Item> parseCatalogue(const std::vector<std::uint8_t>& bytes, const std::string& label,
                                 const char (&magic)[8], const char* kind, ReadItem readItem) {
    Cursor c(bytes, label);
    c.magic(magic, kind);
    std::uint32_t count = c.u32("item count");
    // Checked before the reserve, so a corrupt count in the billions cannot request that much
    // memory.
    if (count > kMaxItems) c.fail("item count out of range");
    std::vector<Item> items;
    items.reserve(count);
    std::unordered_set<std::string> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        Item it;
        it.name = itemName(c, seen);
        readItem(c, it);
        items.push_back(std::move(it));
    }
    // Leftover bytes mean that the count and the contents disagree, so the whole file is refused.
    if (!c.atEnd()) c.fail("unexpected bytes after the last item");
    return items;
}

}  // namespace

std::vector<ImageItemData> parseImageCatalogue(const std::vector<std::uint8_t>& bytes,
                                               const std::string& label) {
    return parseCatalogue<ImageItemData>(
        bytes, label, kImageMagic, "an image catalogue", [](Cursor& c, ImageItemData& it) {
            it.patternWidth = int(c.u16("pattern width"));
            it.patternHeight = int(c.u16("pattern height"));
            it.skipWidth = int(c.u16("skip width"));
            it.skipHeight = int(c.u16("skip height"));
            std::uint32_t transparent = c.u8("transparency");
            if (transparent > 1) c.fail("bad transparency flag in '" + escapeBytes(it.name) + "'");
            it.transparent = transparent == 1;
            it.keyR = std::uint8_t(c.u8("colour"));
            it.keyG = std::uint8_t(c.u8("colour"));
            it.keyB = std::uint8_t(c.u8("colour"));
            // The inner call runs first, leaving the cursor just past the four length bytes where
            // the picture begins.
            it.png = c.blob(c.u32("picture length"), "picture");
        });
}

std::vector<SoundItemData> parseSoundCatalogue(const std::vector<std::uint8_t>& bytes,
                                               const std::string& label) {
    return parseCatalogue<SoundItemData>(
        bytes, label, kSoundMagic, "a sound catalogue", [](Cursor& c, SoundItemData& it) {
            std::uint32_t loop = c.u8("loop flag");
            if (loop > 1) c.fail("bad loop flag in '" + escapeBytes(it.name) + "'");
            it.loop = loop == 1;
            it.maxPlayingCount = int(c.u16("playing count"));
            // Zero is refused, which leaves 1 to 65535.
            if (it.maxPlayingCount < 1) c.fail("bad playing count in '" + escapeBytes(it.name) + "'");
            it.wav = c.blob(c.u32("sound length"), "sound");
        });
}

std::vector<ImageItemData> readImageCatalogue(const std::filesystem::path& file) {
    // The loaded bytes and the label are temporaries that live until the parse returns, as the
    // Cursor needs; the items own copies.
    return parseImageCatalogue(slurp(file), escapeBytes(file.filename().native()));
}

std::vector<SoundItemData> readSoundCatalogue(const std::filesystem::path& file) {
    return parseSoundCatalogue(slurp(file), escapeBytes(file.filename().native()));
}

}  // namespace sagerun
