/*
 * Reads a catalogue of pictures into memory and hands them out by name, each with the grid that
 * divides its sheet into frames. load decodes every picture and clears its transparent pixels
 * before it replaces the stored map; find then looks up by the same folded name that load stored.
 * Callers combine frameRect with the sheet to draw one frame.
 */
#include "LetterCatalogue.hpp"

#include "CatalogueFile.hpp"

#include <stdexcept>

namespace quillbox {

int CatalogueImage::frameCount() const {
    const int stepX = frameWidth + skipWidth, stepY = frameHeight + skipHeight;
    if (stepX <= 0 || stepY <= 0) return 0;
    // The last frame in a row needs no gap after it, so one gap is added before dividing: three
    // frames of 10 with gaps of 2 take 34 pixels, and (34 + 2) / 12 gives 3.
    return ((sheet.width() + skipWidth) / stepX) * ((sheet.height() + skipHeight) / stepY);
}

QRect CatalogueImage::frameRect(int n) const {
    const int stepX = frameWidth + skipWidth, stepY = frameHeight + skipHeight;
    // A step of zero makes frameCount 0, so this return also keeps the divisions below from
    // dividing by zero.
    if (n < 0 || n >= frameCount()) return {};
    const int perRow = (sheet.width() + skipWidth) / stepX;
    return QRect((n % perRow) * stepX, (n / perRow) * stepY, frameWidth, frameHeight);
}

namespace {

QImage decode(const sagerun::ImageItemData& item, const std::string& label) {
    QImage picture;
    if (!picture.loadFromData(item.png.data(), int(item.png.size()), "PNG"))
        throw std::runtime_error("The picture \"" + item.name + "\" in " + label +
                                 " cannot be decoded");
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(item.keyR, item.keyG, item.keyB);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            // A pixel goes when it is less than half opaque or has the key colour; the rest become
            // fully opaque, so no half-transparent edges remain.
            if (item.transparent && (qAlpha(p) < 128 || (p & 0xFFFFFFu) == (key & 0xFFFFFFu)))
                line[x] = 0;
            else
                line[x] = p | 0xFF000000u;
        }
    }
    return picture;
}

}  // namespace

void LetterCatalogue::load(const std::filesystem::path& file) {
    std::vector<sagerun::ImageItemData> items;
    try {
        items = sagerun::readImageCatalogue(file);
    } catch (const sagerun::CatalogueError& e) {
        throw std::runtime_error(e.what());
    }
    std::map<std::string, CatalogueImage> images;
    const std::string label = "\"" + file.filename().string() + "\"";
    for (const auto& item : items) {
        CatalogueImage image;
        image.sheet = decode(item, label);
        // A pattern size of 0 means the sheet is a single frame.
        image.frameWidth = item.patternWidth ? item.patternWidth : image.sheet.width();
        image.frameHeight = item.patternHeight ? item.patternHeight : image.sheet.height();
        image.skipWidth = item.skipWidth;
        image.skipHeight = item.skipHeight;
        images[sagerun::foldName(item.name)] = std::move(image);
    }
    // Reached only when every picture was decoded, so a throw above leaves the former images in
    // place. Pointers that find gave out before end here.
    images_ = std::move(images);
}

const CatalogueImage* LetterCatalogue::find(std::string_view name) const {
    const auto it = images_.find(sagerun::foldName(name));
    return it == images_.end() ? nullptr : &it->second;
}

}  // namespace quillbox
