// What the widgets put on the surface: the frame of their state at their place.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>


#include "CatalogueFile.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/GameCheckBoxClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/SpecialGameButtonClass.hpp"
#include "widgets/StillGameLinkClass.hpp"

using namespace sagerun;

namespace {

// A row of `frames` frames of 6 x 4 pixels; frame n is filled with red = 40 * (n + 1).
ImageItemData Sheet(const std::string& name, int frames) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6 * frames, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int n = 0; n < frames; ++n) {
        SDL_Rect r{n * 6, 0, 6, 4};
        // The colour tells the frame: frame 0 is 40, frame 4 is 200. Red must fit a byte, so a
        // sheet can hold six frames at most.
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(40 * (n + 1)), 0, 0, 255));
    }
    // Encoded in memory: test programs run side by side share no files.
    ImageItemData d;
    d.name = name;
    // The stream cannot grow, so the buffer gets the raw size and 4096 bytes to spare, 288 + 4096
    // for three frames, and is cut to the written length below.
    d.png.resize(std::size_t(s->w) * s->h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(d.png.data(), int(d.png.size()));
    // The 0 leaves the stream open, because its position is still needed to learn how many bytes
    // were written.
    IMG_SavePNG_RW(s, rw, 0);
    d.png.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    d.patternWidth = 6;
    d.patternHeight = 4;
    d.transparent = true;
    return d;
}

// Gives each test a surface and an image list with three small sheets, and reads pixels back to
// tell which frame a widget has drawn.
class WidgetDrawing : public testing::Test {
protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_VIDEO);
        surface = std::make_unique<BackSurface>(testing::TempDir());
        std::vector<ImageItemData> items;
        items.push_back(Sheet("Link", 3));
        items.push_back(Sheet("Button", 5));
        items.push_back(Sheet("Box", 4));
        images.LoadFromItems(std::move(items), "Data-G");
    }
    template <class W>
    void Attach(W& w, const char* image, int left, int top) {
        // The widget gets plain pointers; the fixture owns the surface and the images and outlives
        // the widgets of a test.
        w.DXDraw = surface.get();
        w.DXImageList = &images;
        w.ImageName = image;
        w.Left = left;
        w.Top = top;
        // The same size as a frame, so the area that reacts to the mouse is exactly the one drawn.
        w.Width = 6;
        w.Height = 4;
    }
    // The frame drawn at (x, y), or -1 when nothing was drawn there.
    int FrameAt(int x, int y) {
        // The pitch counts bytes, so the row is found on a byte pointer before it is read as
        // 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface->Surface()->pixels) +
                          y * surface->Surface()->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
        // Black is the cleared surface. Otherwise red gives the frame back: 80 / 40 - 1 = 1.
        return p == 0 ? -1 : int((p >> 16) / 40) - 1;
    }
    void Clear() { SDL_FillRect(surface->Surface(), nullptr, 0); }
    std::unique_ptr<BackSurface> surface;
    ImageList images;
};

}  // namespace

TEST_F(WidgetDrawing, LinkDrawsTheFrameOfItsState) {
    TGameLink link;
    Attach(link, "Link", 100, 40);
    link.Draw();
    EXPECT_EQ(FrameAt(100, 40), 0);
    EXPECT_EQ(FrameAt(99, 40), -1);
    link.HoverAt(102, 41);
    link.Draw();
    // The last pixel of the 6 x 4 frame at (100, 40), so the whole frame has been replaced.
    EXPECT_EQ(FrameAt(105, 43), 1);
    // The mouse is still over the link: disabled goes before hovered.
    link.Enabled = false;
    link.Draw();
    EXPECT_EQ(FrameAt(100, 40), 2);

    // Without this the frame drawn before would still be there and hide whether the invisible link
    // draws.
    Clear();
    link.SetVisible(false);
    link.Draw();
    EXPECT_EQ(FrameAt(100, 40), -1);
}

TEST_F(WidgetDrawing, LinkWithoutAnInactiveImageShowsOnlyWhenHovered) {
    TGameLink link;
    Attach(link, "Link", 10, 10);
    link.NoInactiveImage = true;
    link.Draw();
    EXPECT_EQ(FrameAt(10, 10), -1);
    link.HoverAt(12, 12);
    link.Draw();
    // Such a link has no picture for its resting state, so its sheet begins with the hovered one:
    // frame 0 here, not 1.
    EXPECT_EQ(FrameAt(10, 10), 0);
}

TEST_F(WidgetDrawing, StillLinkButtonAndCheckBox) {
    TStillGameLink still;
    Attach(still, "Link", 0, 0);
    still.Activated = true;
    still.Draw();
    EXPECT_EQ(FrameAt(0, 0), 2);

    // The widgets stand 20 pixels apart on one surface, so none paints over another and no
    // clearing is needed.
    TSpecialGameButton button;
    Attach(button, "Button", 20, 0);
    button.SetEnabled(false);
    button.PressAt(21, 1, SDL_BUTTON_LEFT);
    button.Draw();
    // Pressed while disabled has a frame of its own, the last of the five.
    EXPECT_EQ(FrameAt(20, 0), 4);

    TGameCheckBox box;
    Attach(box, "Box", 40, 0);
    box.Checked = true;
    box.HoverAt(41, 1);
    box.Draw();
    EXPECT_EQ(FrameAt(40, 0), 3);
}

TEST_F(WidgetDrawing, AnUnknownPictureIsAnError) {
    TGameLink link;
    Attach(link, "NoSuchLink", 0, 0);
    // The name is only stored by Attach; the image is looked up when drawing, so that is where a
    // wrong name comes out.
    EXPECT_THROW(link.Draw(), std::runtime_error);
}
