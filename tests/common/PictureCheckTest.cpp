// The structure checks that run before any picture is decoded: every picture
// the build makes passes, and damaged or foreign ones are refused with the
// reason.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CatalogueFile.hpp"
#include "FaultText.hpp"
#include "PictureCheck.hpp"

using namespace sagerun;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Big-endian, the byte order of PNG: the shift goes 24, 16, 8, 0, so 0x10006 is written as 00 01
// 00 06.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A PNG made of the given chunks (type, data, length as written); the CRCs
// are not checked by checkPng and are left zero.
struct Chunk {
    std::string type;
    Bytes data;
    // Signed and 64 bits wide, so that -1 cannot collide with a 32-bit length a case wants to
    // claim, such as 0x80000000.
    std::int64_t length = -1;  // -1: the data's length
};

// Adds nothing of its own but the signature, lengths and CRC fields: a case drops, repeats or
// reorders chunks just by the list it passes.
Bytes Png(const std::vector<Chunk>& chunks) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Chunk& c : chunks) {
        // A length given by the case may disagree with the data. "bKGD" claims 0x10006 (65542)
        // bytes but brings 6; with its CRC, the 15 bytes of IDAT and the 12 of IEND, only 37
        // follow its type.
        Put32(b, c.length < 0 ? std::uint32_t(c.data.size()) : std::uint32_t(c.length));
        b.insert(b.end(), c.type.begin(), c.type.end());
        b.insert(b.end(), c.data.begin(), c.data.end());
        Put32(b, 0);
    }
    return b;
}

// The 13 bytes of an IHDR: width, height, depth, colour type, compression, filter, interlace. The
// defaults describe 8-bit RGBA without interlacing, so a case spells out only what it breaks.
Chunk Ihdr(std::uint32_t w, std::uint32_t h, std::uint8_t depth = 8, std::uint8_t colour = 6,
           std::uint8_t interlace = 0) {
    Bytes d;
    Put32(d, w);
    Put32(d, h);
    d.insert(d.end(), {depth, colour, 0, 0, interlace});
    return {"IHDR", d};
}

// These three bytes are not a valid zlib stream. The good picture below passes with them, so
// checkPng judges the structure and does not inflate the data.
const Chunk kIdat{"IDAT", {1, 2, 3}};
const Chunk kIend{"IEND", {}};

// An empty string means that checkPng accepted the bytes; otherwise this is the text of the
// PictureError.
std::string PngFault(const Bytes& b) {
    return FaultText<PictureError>([&] { checkPng(b); });
}

// Adds only the start and end markers; each segment brings its own marker and length.
Bytes Jpeg(std::initializer_list<Bytes> segments) {
    Bytes b = {0xFF, 0xD8};
    for (const Bytes& s : segments) b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// A baseline frame header with one component. Its length, 11, counts itself (2), the precision
// (1), height and width (4), the component count (1) and the component (3). Height is stored
// before width, the reverse of the parameters.
Bytes Sof(std::uint16_t w, std::uint16_t h) {
    return {0xFF, 0xC0, 0, 11, 8, std::uint8_t(h >> 8), std::uint8_t(h), std::uint8_t(w >> 8),
            std::uint8_t(w), 1, 1, 0x11, 0};
}

// A scan header for one component and two bytes of coded data (one stuffed).
const Bytes kScan = {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x12, 0xFF, 0x00};

std::string JpegFault(const Bytes& b) {
    return FaultText<PictureError>([&] { checkJpeg(b); });
}

// A file that cannot be opened gives an empty vector, not an error, so callers must notice that
// themselves.
Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PictureCheck, EveryPictureOfTheBuildPasses) {
    const fs::path game = SAGERUN_GAME_DIR;
    for (const ImageItemData& item : readImageCatalogue(game / "Data-G")) {
        const PictureInfo info = checkPng(item.png);
        EXPECT_GT(info.width, 0) << item.name;
    }
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(game / "DATA")) {
        // The iterator does not descend, so pictures in subfolders are not looked at.
        if (entry.path().extension() != ".dat" || !entry.is_regular_file()) continue;
        const PictureInfo info = checkPicture(ReadBytes(entry.path()));
        EXPECT_EQ(info.format, PictureFormat::Jpeg) << entry.path();
        ++pictures;
    }
    // Without a minimum, a wrong or empty folder would pass with no picture checked.
    EXPECT_GT(pictures, 20);
}

TEST(PictureCheck, DamagedPngsAreRefused) {
    const std::vector<Chunk> good = {Ihdr(4, 2), kIdat, kIend};
    // The cases below vary this picture. If it were refused itself, their refusals would prove
    // nothing about the damage.
    ASSERT_EQ(PngFault(Png(good)), "");
    EXPECT_EQ(checkPng(Png(good)).width, 4);
    struct Case {
        const char* what;
        Bytes png;
        const char* fault;
    };
    // Each case expects a fragment of the message, so being refused for another reason fails too.
    // Colour type 5 is not defined by PNG, and type 2 (RGB) allows depths 8 and 16 but not 4.
    const Case cases[] = {
        // The fault that hung the start-up: a chunk longer than what is left.
        {"chunk runs past the end", Png({Ihdr(4, 2), {"bKGD", {0, 1, 2, 3, 4, 5}, 0x10006}, kIdat, kIend}),
         "'bKGD' runs past the end"},
        {"length above 2^31", Png({Ihdr(4, 2), {"tEXt", {}, 0x80000000}, kIdat, kIend}), "runs past"},
        {"no IEND", Png({Ihdr(4, 2), kIdat}), "without an IEND"},
        {"no IDAT", Png({Ihdr(4, 2), kIend}), "without an IDAT"},
        {"IDAT split", Png({Ihdr(4, 2), kIdat, {"tEXt", {'a'}}, kIdat, kIend}), "not consecutive"},
        {"IHDR not first", Png({kIdat, Ihdr(4, 2), kIend}), "IHDR"},
        {"two IHDR", Png({Ihdr(4, 2), Ihdr(4, 2), kIdat, kIend}), "IHDR"},
        {"zero width", Png({Ihdr(0, 2), kIdat, kIend}), "out of range"},
        {"too high", Png({Ihdr(4, 4097), kIdat, kIend}), "out of range"},
        {"huge", Png({Ihdr(65535, 65535), kIdat, kIend}), "out of range"},
        {"colour type 5", Png({Ihdr(4, 2, 8, 5), kIdat, kIend}), "colour type"},
        {"depth 4 in colour", Png({Ihdr(4, 2, 4, 2), kIdat, kIend}), "colour type"},
        {"interlace 2", Png({Ihdr(4, 2, 8, 6, 2), kIdat, kIend}), "interlace"},
        {"chunk type not letters", Png({Ihdr(4, 2), {"ID1T", {}}, kIdat, kIend}), "bad type"},
        {"a bitmap", {'B', 'M', 70, 0, 0, 0}, "not a PNG"},
    };
    for (const Case& c : cases) {
        const std::string fault = PngFault(c.png);
        // An accepted picture gives an empty text, in which no fragment is found, so it fails here
        // as well.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
    // Cut anywhere, a PNG is refused.
    const Bytes whole = Png(good);
    // The good picture has 60 bytes (8 + 25 + 15 + 12), so the cuts keep 0 to 59. The longest
    // lacks just the last CRC byte and must still be refused.
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_NE(PngFault(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(n))), "") << n;
}

TEST(PictureCheck, DamagedJpegsAreRefused) {
    ASSERT_EQ(JpegFault(Jpeg({Sof(16, 8), kScan})), "");
    EXPECT_EQ(checkJpeg(Jpeg({Sof(16, 8), kScan})).height, 8);
    // Put together by hand because Jpeg() takes an initializer list, which cannot be filled by a
    // loop: one frame header followed by 101 scans.
    std::vector<Bytes> manyScans = {Sof(16, 8)};
    for (int i = 0; i < 101; ++i) manyScans.push_back(kScan);
    Bytes tooMany = {0xFF, 0xD8};
    for (const Bytes& s : manyScans) tooMany.insert(tooMany.end(), s.begin(), s.end());
    tooMany.insert(tooMany.end(), {0xFF, 0xD9});
    struct Case {
        const char* what;
        Bytes jpeg;
        const char* fault;
    };
    // The 0xFFE1 segment claims 0x7FFF bytes, its own two length bytes included, so 32765 should
    // follow; there are 3, one of them data and two the end marker.
    const Case cases[] = {
        {"claims 65535 square", Jpeg({Sof(65535, 65535), kScan}), "out of range"},
        {"height 0 (set later)", Jpeg({Sof(16, 0), kScan}), "out of range"},
        {"scan before the frame", Jpeg({kScan, Sof(16, 8)}), "before the frame"},
        {"two frames", Jpeg({Sof(16, 8), Sof(16, 8), kScan}), "two frame headers"},
        {"no scan", Jpeg({Sof(16, 8)}), "without a scan"},
        {"segment runs past the end", Jpeg({Sof(16, 8), {0xFF, 0xE1, 0x7F, 0xFF, 1}}), "runs past"},
        {"thousands of scans", tooMany, "too many scans"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a'}, "not a JPEG"},
    };
    for (const Case& c : cases) {
        const std::string fault = JpegFault(c.jpeg);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
    // A real picture cut anywhere is refused.
    const Bytes menu = ReadBytes(fs::path(SAGERUN_GAME_DIR) / "DATA" / "Menu.dat");
    // Also catches a missing file, which reads as empty and would leave the loop below with
    // nothing to cut.
    ASSERT_GT(menu.size(), 1000u);
    // The + 1 keeps the step above zero and the number of cuts at 97 or fewer: 1001 bytes would
    // give a step of 11 and 91 cuts.
    for (std::size_t n = 0; n < menu.size(); n += menu.size() / 97 + 1)
        EXPECT_NE(JpegFault(Bytes(menu.begin(), menu.begin() + std::ptrdiff_t(n))), "") << n;
}

// The format is found from the bytes alone, as no name is passed. Empty input must end in a
// PictureError like foreign formats.
TEST(PictureCheck, OnlyPngAndJpegArePictures) {
    EXPECT_EQ(checkPicture(Png({Ihdr(4, 2), kIdat, kIend})).format, PictureFormat::Png);
    EXPECT_EQ(checkPicture(Jpeg({Sof(16, 8), kScan})).format, PictureFormat::Jpeg);
    for (const Bytes& other : {Bytes{'B', 'M', 0, 0}, Bytes{'G', 'I', 'F', '8', '9', 'a'},
                               Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, Bytes{}})
        EXPECT_THROW(checkPicture(other), PictureError);
}
