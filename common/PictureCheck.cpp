/*
 * Walks the structure of a PNG or JPEG held in memory and reports its format and size without
 * decoding pixels. checkPicture picks the walker from the opening bytes; checkPng then steps from
 * chunk to chunk and checkJpeg from marker to marker. Both compare a stated length with the bytes
 * left before they use or skip the content. Every refusal goes through fail, which throws, so a
 * PictureInfo is returned only when the walk has reached the IEND chunk or the end marker.
 */
#include "PictureCheck.hpp"

#include <algorithm>
#include <string>

namespace sagerun {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Progressive JPEGs take about ten scans; each scan decodes the whole picture
// again, so a file with thousands of them would stall the game.
constexpr int kMaxJpegScans = 100;

std::uint32_t be32(const std::uint8_t* p) {
    // Each byte is widened before the shift, since a value of 0x80 or more shifted by 24 would not
    // fit an int.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }

[[noreturn]] void fail(const std::string& what) { throw PictureError(what); }

void checkSize(std::uint32_t w, std::uint32_t h, int maxSide) {
    // The comparison is unsigned, so a PNG side of 0x80000000 counts as too large instead of
    // turning negative. Sides that pass can be cast to int by the callers.
    if (w < 1 || h < 1 || w > std::uint32_t(maxSide) || h > std::uint32_t(maxSide))
        fail("picture size " + std::to_string(w) + " x " + std::to_string(h) + " is out of range");
}

// Type 3 stores palette indexes, which have at most 8 bits. Types 2, 4 and 6 store several samples
// per pixel and allow only 8 or 16 bits for each.
bool validPngDepth(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

bool isSof(std::uint8_t m) {
    // C4, C8 and CC lie inside the range of frame headers but are none: C4 defines Huffman tables,
    // C8 is reserved and CC sets up arithmetic coding.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

}  // namespace

PictureInfo checkPng(std::span<const std::uint8_t> bytes, int maxSide) {
    if (bytes.size() < 8 || !std::equal(kPngSignature, kPngSignature + 8, bytes.begin()))
        fail("not a PNG picture");
    PictureInfo info;
    info.format = PictureFormat::Png;
    const std::size_t size = bytes.size();
    std::size_t pos = 8;
    bool first = true, seenIdat = false, idatClosed = false;
    for (;;) {
        // pos never passes size, because a chunk is skipped only after the length test below, so
        // this subtraction cannot wrap.
        if (size - pos < 8) fail("PNG data ends without an IEND chunk");
        const std::uint8_t* head = bytes.data() + pos;
        const std::uint32_t length = be32(head);
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        for (char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) fail("PNG chunk with a bad type");
        // The 12 bytes are length, type and checksum around the content. With 20 bytes left a
        // length of 8 just fits and 9 is refused. The sum is made in 64 bits so that it cannot
        // wrap.
        if (length > 0x7FFFFFFFu || std::uint64_t(length) + 12 > size - pos)
            fail("PNG chunk '" + type + "' runs past the end of the data");
        const std::uint8_t* data = head + 8;
        // One comparison refuses two cases: a first chunk that is not IHDR, and a second IHDR
        // later on.
        if (first != (type == "IHDR")) fail("PNG data does not start with its IHDR chunk");
        if (first) {
            // The fixed offsets read below, up to data[12], rely on this length.
            if (length != 13) fail("PNG IHDR chunk of a wrong length");
            checkSize(be32(data), be32(data + 4), maxSide);
            if (!validPngDepth(data[9], data[8])) fail("PNG colour type or bit depth not valid");
            if (data[10] != 0 || data[11] != 0 || data[12] > 1)
                fail("PNG compression, filter or interlace method not valid");
            info.width = int(be32(data));
            info.height = int(be32(data + 4));
            first = false;
        } else if (type == "IDAT") {
            if (idatClosed) fail("PNG IDAT chunks are not consecutive");
            seenIdat = true;
        } else {
            // Any other chunk after an IDAT ends the run, so an IDAT that follows it is refused
            // above.
            if (seenIdat) idatClosed = true;
            if (type == "IEND") {
                if (!seenIdat) fail("PNG data without an IDAT chunk");
                return info;
            }
        }
        // The 13-byte IHDR, for example, moves pos from 8 to 33.
        pos += 12 + std::size_t(length);
    }
}

PictureInfo checkJpeg(std::span<const std::uint8_t> bytes, int maxSide) {
    const std::size_t size = bytes.size();
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) fail("not a JPEG picture");
    PictureInfo info;
    info.format = PictureFormat::Jpeg;
    bool frame = false;
    int scans = 0;
    std::size_t pos = 2;
    for (;;) {
        // Each pass starts where a segment or the coded data of a scan ended, so the next byte has
        // to be the 0xFF of a marker.
        if (pos >= size || bytes[pos] != 0xFF) fail("JPEG data damaged (a marker was expected)");
        while (pos < size && bytes[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= size) fail("JPEG data ends without its end marker");
        const std::uint8_t marker = bytes[pos++];
        if (marker == 0xD9) {
            if (scans == 0) fail("JPEG data without a scan");
            return info;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD8 || marker == 0x00) fail("JPEG data damaged (a stray marker)");
        if (size - pos < 2) fail("JPEG data ends inside a marker");
        const std::size_t length = be16(bytes.data() + pos);
        // The length counts its own two bytes, so less than 2 is impossible, and a length of 17
        // leaves 15 bytes of content in segLength.
        if (length < 2 || length > size - pos) fail("JPEG segment runs past the end of the data");
        const std::uint8_t* seg = bytes.data() + pos + 2;
        const std::size_t segLength = length - 2;
        pos += length;
        if (isSof(marker)) {
            if (frame) fail("JPEG data with two frame headers");
            if (segLength < 6) fail("JPEG frame header too short");
            const std::uint32_t components = seg[5];
            // Six fixed bytes are followed by three for each component: a colour picture with
            // three components needs 15.
            if (components < 1 || components > 4 || segLength != 6 + 3 * components)
                fail("JPEG frame header not valid");
            // The frame header stores the height before the width, hence the swapped offsets.
            checkSize(be16(seg + 3), be16(seg + 1), maxSide);
            info.width = int(be16(seg + 3));
            info.height = int(be16(seg + 1));
            frame = true;
        } else if (marker == 0xDA) {
            if (!frame) fail("JPEG scan before the frame header");
            if (segLength < 1) fail("JPEG scan header too short");
            const std::uint32_t components = seg[0];
            // One count byte, two bytes for each component and three closing bytes: 10 for three
            // components.
            if (components < 1 || components > 4 || segLength != 4 + 2 * components)
                fail("JPEG scan header not valid");
            if (++scans > kMaxJpegScans) fail("JPEG data with too many scans");
            // The coded data of the scan runs up to the next marker other than
            // a stuffed zero or a restart marker.
            while (pos + 1 < size &&
                   !(bytes[pos] == 0xFF && bytes[pos + 1] != 0x00 &&
                     !(bytes[pos + 1] >= 0xD0 && bytes[pos + 1] <= 0xD7)))
                ++pos;
            // The loop looks at pairs, so it gives up with one byte left. Otherwise pos now rests
            // on the 0xFF of the next marker, as the top of the outer loop expects.
            if (pos + 1 >= size) fail("JPEG data ends inside a scan");
        }
    }
}

PictureInfo checkPicture(std::span<const std::uint8_t> bytes, int maxSide) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return checkJpeg(bytes, maxSide);
    if (bytes.size() >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes.begin()))
        return checkPng(bytes, maxSide);
    fail("not a JPEG or PNG picture");
}

}  // namespace sagerun
