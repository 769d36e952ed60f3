// The image catalogue "Data-G" as the game loads it: the container, then every
// item's PNG checked, decoded and converted. A damaged file must end in a
// CatalogueError, never in a crash, a hang or a huge allocation.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CatalogueFile.hpp"
#include "gfx/ImageList.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        ImageList images;
        images.LoadFromItems(parseImageCatalogue(bytes, "Data-G"), "Data-G");
        for (const auto& item : images.Items()) {
            SDL_Rect r;
            item->FrameRect(item->FrameCount() - 1, r);
        }
    } catch (const CatalogueError&) {
    }
    return 0;
}
