// The catalogue container reader: good files load, bad files are refused with
// a message that names the file and the fault, never a crash.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CatalogueFile.hpp"

using namespace sagerun;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first; bits above the sixteenth are dropped.
void Put16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void PutText(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

Bytes ImageHeader(std::uint32_t count) {
    Bytes b;
    // The length of 8 keeps the closing zero byte, which is part of the magic; without it the
    // string would stop at seven. With the count the header takes 12 bytes.
    PutText(b, std::string("SRGCAT1\0", 8));
    Put32(b, count);
    return b;
}

// Appends one picture record: a length byte and the name, four 16-bit layout numbers, the
// transparency flag, three key colour bytes, then a 32-bit length and the picture. That is 17
// bytes plus name and picture. The length byte holds at most 255, so test names must stay short.
void ImageItem(Bytes& b, const std::string& name, const Bytes& png) {
    b.push_back(std::uint8_t(name.size()));
    PutText(b, name);
    Put16(b, 16);
    Put16(b, 8);
    Put16(b, 1);
    Put16(b, 0);
    b.push_back(1);
    b.push_back(255);
    b.push_back(0);
    b.push_back(255);
    Put32(b, std::uint32_t(png.size()));
    b.insert(b.end(), png.begin(), png.end());
}

// An empty result means the bytes were accepted, which fails both searches in the refusal test.
// Exceptions of another type pass through and fail the test.
std::string ErrorOf(const Bytes& b) {
    try {
        parseImageCatalogue(b, "Data-G");
    } catch (const CatalogueError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Catalogue, ReadsItemsWithTheirFrameLayout) {
    Bytes b = ImageHeader(2);
    ImageItem(b, "Alpha", {1, 2, 3});
    ImageItem(b, "Beta", {});
    const auto items = parseImageCatalogue(b, "Data-G");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "Alpha");
    EXPECT_EQ(items[0].patternWidth, 16);
    EXPECT_EQ(items[0].patternHeight, 8);
    EXPECT_EQ(items[0].skipWidth, 1);
    EXPECT_TRUE(items[0].transparent);
    EXPECT_EQ(items[0].keyR, 255);
    EXPECT_EQ(items[0].png, (Bytes{1, 2, 3}));
    EXPECT_TRUE(items[1].png.empty());
}

TEST(Catalogue, RefusesBadFilesNamingTheFault) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    Bytes good = ImageHeader(1);
    ImageItem(good, "Alpha", {1, 2, 3, 4});
    Bytes duplicate = ImageHeader(2);
    ImageItem(duplicate, "Alpha", {1});
    // Differs from the first name only in case, which must still count as a duplicate.
    ImageItem(duplicate, "ALPHA", {2});
    Bytes trailing = good;
    trailing.push_back(0);
    // No items follow, yet the expected fault is the count and not truncation, so the count must
    // be judged before items are read.
    Bytes hugeCount = ImageHeader(0xFFFFFFFFu);
    Bytes hugeLength = ImageHeader(1);
    ImageItem(hugeLength, "Alpha", {});
    // With an empty picture the length is the file's last four bytes, so this makes it 0x7F000000.
    hugeLength[hugeLength.size() - 1] = 0x7F;  // length's top byte
    Bytes sound = good;
    // Turns SRGCAT1 into SRSCAT1, the magic of sound catalogues.
    sound[2] = 'S';

    // The cuts follow the layout: 10 bytes end inside the count, and 14 leave the header, the
    // name's length and one letter of five.
    const Case cases[] = {
        {"empty file", {}, "bad magic"},
        {"sound catalogue", sound, "bad magic"},
        {"cut in the header", Bytes(good.begin(), good.begin() + 10), "truncated"},
        {"cut in the picture", Bytes(good.begin(), good.end() - 1), "truncated"},
        {"cut in the name", Bytes(good.begin(), good.begin() + 14), "truncated"},
        {"duplicate name in another case", duplicate, "duplicate name"},
        {"bytes after the last item", trailing, "unexpected bytes"},
        {"absurd item count", hugeCount, "item count"},
        {"absurd picture length", hugeLength, "too large"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.bytes);
        EXPECT_NE(error.find("Data-G"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Catalogue, SoundItemsKeepLoopAndPlayingCount) {
    Bytes b;
    PutText(b, std::string("SRSCAT1\0", 8));
    Put32(b, 1);
    b.push_back(4);
    PutText(b, "Wick");
    b.push_back(1);
    Put16(b, 3);
    Put32(b, 2);
    b.push_back(7);
    b.push_back(8);
    const auto items = parseSoundCatalogue(b, "Data-S");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "Wick");
    EXPECT_TRUE(items[0].loop);
    EXPECT_EQ(items[0].maxPlayingCount, 3);
    EXPECT_EQ(items[0].wav.size(), 2u);

    // The offset skips magic, count, length byte and the four letters of Wick, so it moves if the
    // name changes.
    b[8 + 4 + 1 + 4] = 2;  // loop flag that is neither 0 nor 1
    EXPECT_THROW(parseSoundCatalogue(b, "Data-S"), CatalogueError);
}

TEST(Catalogue, MissingFileNamesIt) {
    try {
        readImageCatalogue("/nonexistent/folder/Data-G");
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_NE(std::string(e.what()).find("Data-G"), std::string::npos);
    }
}
