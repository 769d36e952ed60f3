#pragma once
// Quillbox's own image catalogue ("Letters-G"), read with the same reader as the
// game's "Data-G" and decoded into Qt images once, at load.

#include <QImage>
#include <QRect>
#include <QString>

#include <filesystem>
#include <map>
#include <string>

namespace quillbox {

struct CatalogueImage {
    QImage sheet;   // ARGB32; transparent pixels already cleared
    int frameWidth = 0;
    int frameHeight = 0;
    int skipWidth = 0;
    int skipHeight = 0;

    int frameCount() const;
    // The sheet rectangle of frame n (frames numbered row by row); empty when
    // the sheet has no such frame.
    QRect frameRect(int n) const;
};

class LetterCatalogue {
public:
    // Replaces the contents with the images of `file`. Throws std::runtime_error
    // with a message naming the file when it cannot be read or decoded.
    void load(const std::filesystem::path& file);

    // Case-insensitive lookup; nullptr when there is no such image.
    const CatalogueImage* find(std::string_view name) const;

    bool empty() const { return images_.empty(); }

private:
    std::map<std::string, CatalogueImage> images_;  // by folded name
};

}  // namespace quillbox
