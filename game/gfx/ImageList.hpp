#pragma once
// The image catalogue: named pictures cut into equal frames (patterns),
// read once from "Data-G". Every picture's structure and size are checked
// when the catalogue is read; its pixels are decoded (and converted to the
// back surface's format) the first time it is drawn, so the start-up decodes
// only what the first screens show, and a picture never drawn costs only its
// compressed bytes.

#include <SDL.h>

#include <filesystem>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace sagerun {

struct ImageItemData;

struct ImageItem {
    std::string Name;
    int Width = 0, Height = 0;  // of the whole picture
    int PatternWidth = 0, PatternHeight = 0;
    int SkipWidth = 0, SkipHeight = 0;
    bool Transparent = false;
    Uint32 Key = 0;  // the transparent colour in surface format (0xRRGGBB)

    ImageItem() = default;
    ~ImageItem();
    ImageItem(const ImageItem&) = delete;
    ImageItem& operator=(const ImageItem&) = delete;

    // The picture, XRGB8888 with the colour key set when Transparent;
    // decoded on the first call (from any thread, once). Throws
    // CatalogueError when its pixels do not decode.
    SDL_Surface* Surface() const;
    bool Decoded() const { return picture_ != nullptr; }

    int FrameWidth() const { return PatternWidth > 0 ? PatternWidth : Width; }
    int FrameHeight() const { return PatternHeight > 0 ? PatternHeight : Height; }
    int FramesPerRow() const { return (Width + SkipWidth) / (FrameWidth() + SkipWidth); }
    int Rows() const { return (Height + SkipHeight) / (FrameHeight() + SkipHeight); }
    int FrameCount() const { return FramesPerRow() * Rows(); }
    // The source rectangle of frame n; false when n is not a frame of the item.
    bool FrameRect(int n, SDL_Rect& r) const;

private:
    friend class ImageList;
    std::string label_;                // the catalogue, for messages
    mutable std::vector<std::uint8_t> png_;  // dropped once decoded
    mutable std::once_flag decodeOnce_;
    mutable SDL_Surface* picture_ = nullptr;
};

class ImageList {
public:
    ImageList() = default;
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Throws CatalogueError naming the file and the fault.
    void LoadFromFile(const std::filesystem::path& file);
    void LoadFromItems(std::vector<ImageItemData> items, const std::string& label);

    // Throws "Image '%s' not found" for an unknown name.
    ImageItem& FindImage(const std::string& name) const;
    ImageItem* TryFindImage(const std::string& name) const;
    std::size_t Count() const { return items_.size(); }
    const std::vector<std::unique_ptr<ImageItem>>& Items() const { return items_; }
    // Pictures decoded so far.
    std::size_t DecodedCount() const;

private:
    std::vector<std::unique_ptr<ImageItem>> items_;
    std::unordered_map<std::string, ImageItem*> byName_;  // key: ASCII lower case
};

int ImageWidth(const ImageItem& item);
int ImageHeight(const ImageItem& item);

// Frame n of the item with its top-left corner at (x, y), clipped at the
// surface's edges; a frame number outside the item draws nothing.
void DrawFrame(SDL_Surface* dest, const ImageItem& item, int x, int y, int frame);
void StretchFrame(SDL_Surface* dest, const ImageItem& item, const SDL_Rect& rect, int frame);
// The frame mixed into what is already there: alpha/256 of the frame's pixel
// plus the rest of the old pixel; transparent pixels are left out.
void BlendFrame(SDL_Surface* dest, const ImageItem& item, const SDL_Rect& rect, int frame,
                int alpha);

}  // namespace sagerun
