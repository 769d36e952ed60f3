/*
 * Holds the catalogue's pictures as PNG bytes and decodes each one when its pixels are first
 * needed. LoadFromItems checks structure and sizes up front, so frame layout works before
 * decoding. ImageItem::Surface later converts the picture once to XRGB8888 with its colour key and
 * drops the PNG bytes. The drawing functions first ask FrameRect for the source area and only then
 * for the surface, so an invalid frame number draws nothing and decodes nothing.
 */
#include "gfx/ImageList.hpp"

#include <span>
#include <stdexcept>

#include "CatalogueFile.hpp"
#include "MessageText.hpp"
#include "gfx/PictureDecode.hpp"

namespace sagerun {

// Frames are numbered along rows, with the skip between neighbours. With 4 per row, 32 x 32 frames
// and a skip of 1, frame 5 starts at (33, 33). When it returns false, r is left unset.
bool ImageItem::FrameRect(int n, SDL_Rect& r) const {
    const int perRow = FramesPerRow();
    if (n < 0 || perRow <= 0 || n >= FrameCount()) return false;
    r.x = (FrameWidth() + SkipWidth) * (n % perRow);
    r.y = (FrameHeight() + SkipHeight) * (n / perRow);
    r.w = FrameWidth();
    r.h = FrameHeight();
    return true;
}

ImageItem::~ImageItem() {
    if (picture_) SDL_FreeSurface(picture_);
}

ImageList::~ImageList() = default;

void ImageList::LoadFromFile(const std::filesystem::path& file) {
    LoadFromItems(readImageCatalogue(file), file.filename().string());
}

namespace {

// Pixels with alpha below 128, or of exactly the key colour (0xRRGGBB, as
// the back surface holds it), become the key; every other pixel is opaque.
SDL_Surface* ConvertPicture(std::span<const std::uint8_t> png, bool transparent, Uint32 key,
                            const std::string& name, const std::string& label) {
    SDL_Surface* decoded = nullptr;
    try {
        // Every item is a PNG; its chunks are walked before the decoder sees it.
        decoded = DecodePicture(png, PictureKinds::PngOnly);
    } catch (const PictureError& e) {
        throw CatalogueError(label + ": damaged picture in item '" + escapeBytes(name) + "' (" +
                             e.what() + ")");
    }
    // Whatever format the decoder gave, this puts alpha in the top byte and the colour in the
    // lower 24 bits, as the loop below expects.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    SDL_Surface* out = argb ? SDL_CreateRGBSurfaceWithFormat(0, argb->w, argb->h, 32,
                                                             SDL_PIXELFORMAT_XRGB8888)
                            : nullptr;
    if (!out) {
        // argb is null here if the conversion failed, which SDL_FreeSurface accepts.
        SDL_FreeSurface(argb);
        throw CatalogueError(label + ": no memory for the picture of item '" + escapeBytes(name) +
                             "'");
    }
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = src[x];
            const Uint32 rgb = p & 0x00FFFFFF;
            if (transparent && ((p >> 24) < 128 || rgb == key))
                dst[x] = key;
            else
                dst[x] = rgb == key && transparent ? (rgb ^ 0x000001) : rgb;
        }
    }
    SDL_FreeSurface(argb);
    // Blits then copy pixels outright; the colour key alone decides what is left out.
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
    if (transparent) SDL_SetColorKey(out, SDL_TRUE, key);
    return out;
}

}  // namespace

// The caller must not free the result; the item owns it. If decoding throws, call_once stays unset
// and the PNG bytes are still there, so the next call tries again and throws again.
SDL_Surface* ImageItem::Surface() const {
    std::call_once(decodeOnce_, [this] {
        SDL_Surface* surface = ConvertPicture(png_, Transparent, Key, Name, label_);
        // Frame rectangles come from Width and Height, and BlendFrame reads pixels by them without
        // clipping the source, so the decoded surface must have exactly that size.
        if (surface->w != Width || surface->h != Height) {
            SDL_FreeSurface(surface);
            throw CatalogueError(label_ + ": picture of item '" + escapeBytes(Name) +
                                 "' is not the size it says");
        }
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<std::uint8_t>().swap(png_);
        picture_ = surface;
    });
    return picture_;
}

// Builds the new list aside and installs it at the end, so a damaged item throws and leaves the
// old list in use. A successful load destroys the old items, and pointers or references from
// earlier lookups become invalid.
void ImageList::LoadFromItems(std::vector<ImageItemData> items, const std::string& label) {
    std::vector<std::unique_ptr<ImageItem>> loaded;
    std::unordered_map<std::string, ImageItem*> index;
    for (auto& data : items) {
        auto item = std::make_unique<ImageItem>();
        item->Name = data.name;
        item->PatternWidth = data.patternWidth;
        item->PatternHeight = data.patternHeight;
        item->SkipWidth = data.skipWidth;
        item->SkipHeight = data.skipHeight;
        item->Transparent = data.transparent;
        item->label_ = label;
        // The structure and the size are known without decoding the pixels.
        try {
            const PictureInfo info = checkPng(data.png);
            item->Width = info.width;
            item->Height = info.height;
        } catch (const PictureError& e) {
            throw CatalogueError(label + ": damaged picture in item '" + escapeBytes(data.name) +
                                 "' (" + e.what() + ")");
        }
        if (item->FrameWidth() > item->Width || item->FrameHeight() > item->Height)
            throw CatalogueError(label + ": frame of item '" + escapeBytes(data.name) +
                                 "' is larger than its picture");
        // The key as the back surface holds it (XRGB8888), known before decoding.
        item->Key = (Uint32(data.keyR) << 16) | (Uint32(data.keyG) << 8) | data.keyB;
        // Moved only after checkPng has read the bytes; data.png must not be used below this.
        item->png_ = std::move(data.png);
        // The index points at the heap object, which stays put when the vector grows or is moved.
        // With duplicate names the last item is found, though the earlier ones remain in the list.
        index[foldName(item->Name)] = item.get();
        loaded.push_back(std::move(item));
    }
    items_ = std::move(loaded);
    byName_ = std::move(index);
}

std::size_t ImageList::DecodedCount() const {
    std::size_t n = 0;
    for (const auto& item : items_) n += item->Decoded();
    return n;
}

// Null means the name is unknown; FindImage turns that into an exception. Both fold the name as
// the index does.
ImageItem* ImageList::TryFindImage(const std::string& name) const {
    auto it = byName_.find(foldName(name));
    return it == byName_.end() ? nullptr : it->second;
}

ImageItem& ImageList::FindImage(const std::string& name) const {
    if (ImageItem* item = TryFindImage(name)) return *item;
    throw std::runtime_error("Image '" + name + "' not found");
}

int ImageWidth(const ImageItem& item) { return item.FrameWidth(); }
int ImageHeight(const ImageItem& item) { return item.FrameHeight(); }

void DrawFrame(SDL_Surface* dest, const ImageItem& item, int x, int y, int frame) {
    SDL_Rect src;
    if (!item.FrameRect(frame, src)) return;
    SDL_Rect d{x, y, 0, 0};
    SDL_BlitSurface(item.Surface(), &src, dest, &d);
}

void StretchFrame(SDL_Surface* dest, const ImageItem& item, const SDL_Rect& rect, int frame) {
    SDL_Rect src;
    if (!item.FrameRect(frame, src) || rect.w <= 0 || rect.h <= 0) return;
    SDL_Rect d = rect;
    // At equal size the plain blit does the job without scaling.
    if (d.w == src.w && d.h == src.h)
        SDL_BlitSurface(item.Surface(), &src, dest, &d);
    else
        SDL_BlitScaled(item.Surface(), &src, dest, &d);
}

// Mixes the frame into dest by alpha, with 0 or less drawing nothing and values above 255 treated
// as 255. It accesses pixels directly, so dest must be a 32-bit surface with the same colour
// layout as the pictures.
void BlendFrame(SDL_Surface* dest, const ImageItem& item, const SDL_Rect& rect, int frame,
                int alpha) {
    SDL_Rect src;
    if (!item.FrameRect(frame, src) || rect.w <= 0 || rect.h <= 0) return;
    if (alpha <= 0) return;
    if (alpha > 255) alpha = 255;
    const SDL_Surface* picture = item.Surface();
    // The weights add up to 256 so that a shift by 8 divides. At alpha 128, a source of 200 over
    // 100 gives 150; at 255, a source of 255 over 0 gives 254.
    const Uint32 a = Uint32(alpha), rest = 256 - a;
    // Clip the destination rectangle to the surface; sample the frame by
    // nearest neighbour so a rectangle of another size stretches it.
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, dest->w), y1 = std::min(rect.y + rect.h, dest->h);
    for (int y = y0; y < y1; ++y) {
        // Measured from the unclipped rectangle, so a partly hidden picture keeps its scale. A
        // frame 10 high in a rectangle 20 high reads row 0 for the first two lines and row 9 for
        // the last.
        const int sy = src.y + (y - rect.y) * src.h / rect.h;
        const auto* srow = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dest->pixels) + y * dest->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 s = srow[src.x + (x - rect.x) * src.w / rect.w] & 0x00FFFFFF;
            if (item.Transparent && s == item.Key) continue;
            const Uint32 d = drow[x];
            // Red and blue are mixed in one step. Each weighted sum is at most 255 * 256, which
            // fits in 16 bits, so blue cannot carry into red and red does not overflow the 32
            // bits.
            const Uint32 rb = (((s & 0xFF00FF) * a + (d & 0xFF00FF) * rest) >> 8) & 0xFF00FF;
            const Uint32 g = (((s & 0x00FF00) * a + (d & 0x00FF00) * rest) >> 8) & 0x00FF00;
            drow[x] = rb | g;
        }
    }
}

}  // namespace sagerun
