#pragma once
// The built game folder's image catalogue, and the check that the images a
// part of the game draws are in it with enough frames (and, where it matters,
// the right frame size).

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <initializer_list>

#include "gfx/ImageList.hpp"

namespace sagerun::testkit {

struct ImageNeed {
    const char* name;
    int frames;      // at least this many
    int width = 0;   // frame size when fixed (0: any)
    int height = 0;
};

// Loaded once per test program from the game folder the build made.
inline const ImageList& BuiltCatalogue() {
    static const ImageList* list = [] {
        SDL_Init(SDL_INIT_VIDEO);
        auto* l = new ImageList;
        l->LoadFromFile(std::filesystem::path(SAGERUN_GAME_DIR) / "Data-G");
        return l;
    }();
    return *list;
}

template <typename Needs>
void ExpectImagesInCatalogue(const ImageList& images, const Needs& needs) {
    for (const ImageNeed& need : needs) {
        const ImageItem* item = images.TryFindImage(need.name);
        ASSERT_NE(item, nullptr) << "missing image " << need.name;
        EXPECT_GE(item->FrameCount(), need.frames) << need.name;
        if (need.width) {
            EXPECT_EQ(ImageWidth(*item), need.width) << need.name;
        }
        if (need.height) {
            EXPECT_EQ(ImageHeight(*item), need.height) << need.name;
        }
    }
}

}  // namespace sagerun::testkit
