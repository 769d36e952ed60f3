// Catalogue frames on the back surface: numbering, clipping, transparency,
// stretching and blending.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <stdexcept>

#include "CatalogueFile.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

using namespace sagerun;

namespace {

// A sheet of `cols` x `rows` frames of 4 x 4 pixels with `skip` pixels
// between them; frame n is filled with red = 10 * (n + 1).
std::vector<std::uint8_t> SheetPng(int cols, int rows, int skip = 0, bool holes = false) {
    // Gaps lie only between frames, none at the outer edge: three columns with a skip of 1 make 3
    // * 4 + 2 = 14 pixels.
    const int w = cols * 4 + (cols - 1) * skip, h = rows * 4 + (rows - 1) * skip;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Starts fully transparent, so the gaps have alpha 0 and differ from every frame.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (int n = 0; n < cols * rows; ++n) {
        // Frames run row by row. In a sheet of three columns without gaps, frame 4 is column 1 of
        // row 1 and starts at 4, 4.
        SDL_Rect r{(n % cols) * (4 + skip), (n / cols) * (4 + skip), 4, 4};
        // The red value has to fit a byte, so frames stay distinct up to 25 of them (10 * 25 =
        // 250); the next would wrap round.
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(10 * (n + 1)), 0, 0, 255));
        if (holes) {
            SDL_Rect hole{r.x, r.y, 1, 1};  // fully transparent corner
            SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, 0, 0, 0, 0));
            SDL_Rect key{r.x + 1, r.y, 1, 1};  // opaque but of the key colour
            SDL_FillRect(s, &key, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        }
    }
    // Encoded in memory: test programs run side by side share no files.
    std::vector<std::uint8_t> png(std::size_t(w) * h * 4 + 4096);
    // The memory stream cannot grow, hence a buffer of the raw pixel size plus 4096 bytes to
    // spare. The vector must not be resized while SDL still writes through its pointer.
    SDL_RWops* rw = SDL_RWFromMem(png.data(), int(png.size()));
    IMG_SavePNG_RW(s, rw, 0);
    // The write position after saving is the length of the PNG. The 0 passed to IMG_SavePNG_RW
    // keeps the stream open, so it can still be asked here.
    png.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
}

// A pattern size of 0 x 0 is used below for pictures that are one frame as a whole. The one skip
// value serves for both directions.
ImageItemData Item(const std::string& name, std::vector<std::uint8_t> png, int fw, int fh,
                   int skip = 0, bool transparent = true) {
    ImageItemData d;
    d.name = name;
    d.png = std::move(png);
    d.patternWidth = fw;
    d.patternHeight = fh;
    d.skipWidth = d.skipHeight = skip;
    d.transparent = transparent;
    return d;
}

class Drawing : public testing::Test {
protected:
    // Runs before each test, so every test starts with a black surface and a freshly loaded list,
    // and nothing painted by one test is seen by another.
    void SetUp() override {
        SDL_Init(SDL_INIT_VIDEO);
        target = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_XRGB8888);
        SDL_FillRect(target, nullptr, 0);
        std::vector<ImageItemData> items;
        items.push_back(Item("Grid", SheetPng(3, 2), 4, 4));
        items.push_back(Item("Skipped", SheetPng(3, 1, 1), 4, 4, 1));
        // Holes and Solid have the same pixels and differ only in the transparent flag, so any
        // difference in drawing comes from that flag.
        items.push_back(Item("Holes", SheetPng(1, 1, 0, true), 0, 0));
        items.push_back(Item("Solid", SheetPng(1, 1, 0, true), 0, 0, 0, false));
        list.LoadFromItems(std::move(items), "Data-G");
    }
    void TearDown() override { SDL_FreeSurface(target); }
    // The pitch counts bytes, so the row is found with a byte pointer before the cast to pixels.
    // The mask drops the unused top byte of XRGB8888. Nothing checks the range: x must be 0 to 639
    // and y 0 to 479.
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                               y * target->pitch)[x] & 0xFFFFFF;
    }
    // Counts pixels that are not black, which works only on a surface cleared to black. Every
    // frame is at least red 10, so no frame pixel is missed.
    int Painted() const {
        int n = 0;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) n += At(x, y) != 0;
        return n;
    }
    SDL_Surface* target = nullptr;
    ImageList list;
};

// The colour SheetPng gives a frame, as read by At: frame 2 is red 30, or 0x1E0000.
Uint32 Red(int frame) { return Uint32(10 * (frame + 1)) << 16; }

}  // namespace

TEST_F(Drawing, FramesAreNumberedRowByRow) {
    const ImageItem& grid = list.FindImage("Grid");
    EXPECT_EQ(grid.FrameCount(), 6);
    EXPECT_EQ(ImageWidth(grid), 4);
    EXPECT_EQ(ImageHeight(grid), 4);
    // The first and last frame of both rows, where a mistake in the row or column would show. Each
    // is drawn over the one before.
    for (int frame : {0, 2, 3, 5}) {
        DrawFrame(target, grid, 100, 100, frame);
        EXPECT_EQ(At(101, 101), Red(frame)) << "frame " << frame;
    }
}

TEST_F(Drawing, SkipGapsAreBetweenFrames) {
    const ImageItem& item = list.FindImage("Skipped");
    EXPECT_EQ(item.FrameCount(), 3);
    // Frame 2 starts at x = 2 * (4 + 1) = 10. Without the gaps in the sum it would start at 8 and
    // take in the transparent column 9, and fewer than 16 pixels would be painted.
    DrawFrame(target, item, 0, 0, 2);
    EXPECT_EQ(At(0, 0), Red(2));
    EXPECT_EQ(Painted(), 16);
}

TEST_F(Drawing, FramesOutsideTheItemDrawNothing) {
    const ImageItem& grid = list.FindImage("Grid");
    // The grid has frames 0 to 5, so 6 is the first one past the end.
    for (int frame : {-1, 6, 100}) DrawFrame(target, grid, 10, 10, frame);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(Drawing, ClippedAtTheSurfaceEdges) {
    const ImageItem& grid = list.FindImage("Grid");
    // Only 2 x 2 pixels fit into the lower right corner, which gives 4. The next frame leaves just
    // its last pixel at 0, 0, and the third lies wholly to the right of the surface.
    DrawFrame(target, grid, 638, 478, 0);
    DrawFrame(target, grid, -3, -3, 1);
    DrawFrame(target, grid, 700, 10, 1);
    EXPECT_EQ(At(639, 479), Red(0));
    EXPECT_EQ(At(0, 0), Red(1));
    EXPECT_EQ(Painted(), 4 + 1);
}

TEST_F(Drawing, TransparentPixelsAndTheKeyColourAreLeftOut) {
    // A background other than black tells a pixel left alone from one painted black.
    SDL_FillRect(target, nullptr, 0x123456);
    DrawFrame(target, list.FindImage("Holes"), 0, 0, 0);
    EXPECT_EQ(At(0, 0), 0x123456u);  // alpha 0
    EXPECT_EQ(At(1, 0), 0x123456u);  // key colour
    EXPECT_EQ(At(2, 0), Red(0));
    DrawFrame(target, list.FindImage("Solid"), 10, 0, 0);
    EXPECT_EQ(At(11, 0), 0xFF00FFu);  // an opaque item draws every pixel
}

TEST_F(Drawing, StretchFillsTheRectangle) {
    // The 4 x 4 frame is enlarged by 2 across and 3 down. Its last pixel lands at 20 + 7, 20 + 11,
    // which is the point checked below.
    StretchFrame(target, list.FindImage("Grid"), SDL_Rect{20, 20, 8, 12}, 4);
    EXPECT_EQ(Painted(), 8 * 12);
    EXPECT_EQ(At(27, 31), Red(4));
}

TEST_F(Drawing, BlendMixesWithWhatIsThere) {
    SDL_FillRect(target, nullptr, 0x0000FF);
    const ImageItem& grid = list.FindImage("Grid");
    BlendFrame(target, grid, SDL_Rect{0, 0, 4, 4}, 5, 0);
    EXPECT_EQ(At(0, 0), 0x0000FFu);
    // 128 of 255 is slightly more than half: red is about 60 * 0.502 = 30 and blue about 255 *
    // 0.498 = 127. The tolerance of 1 leaves room for rounding.
    BlendFrame(target, grid, SDL_Rect{0, 0, 4, 4}, 5, 128);
    const Uint32 p = At(1, 1);
    EXPECT_NEAR(int(p >> 16), 30, 1);  // half of red 60
    EXPECT_NEAR(int(p & 0xFF), 127, 1);  // half of the old blue
    BlendFrame(target, grid, SDL_Rect{10, 0, 4, 4}, 5, 255);
    EXPECT_NEAR(int(At(11, 1) >> 16), 60, 1);
    // Only 4 of the 8 columns and rows lie on the surface.
    BlendFrame(target, grid, SDL_Rect{636, 476, 8, 8}, 0, 200);  // clipped, no crash
}

TEST_F(Drawing, NamesAreFoundWithoutRegardToCase) {
    // Compares addresses, so both spellings must lead to the same stored item and not to equal
    // copies.
    EXPECT_EQ(&list.FindImage("grid"), &list.FindImage("GRID"));
    try {
        list.FindImage("Nope");
        // Reached only if FindImage did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Image 'Nope' not found");
    }
}

TEST_F(Drawing, UndecodablePictureIsRefusedByName) {
    std::vector<ImageItemData> items;
    // Starts like a PNG but cannot be decoded, so the error comes from the picture and not from
    // the frame sizes.
    items.push_back(Item("Broken", {0x89, 'P', 'N', 'G', 1, 2, 3}, 0, 0));
    ImageList other;
    try {
        other.LoadFromItems(std::move(items), "Data-G");
        FAIL();
    } catch (const CatalogueError& e) {
        // Looks only for the two names, so the wording of the message may change as long as it
        // tells which picture of which catalogue failed.
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Data-G"), std::string::npos);
    }
}

// The canvas of the back surface: text with the game's fonts, rectangles
// with pen and brush, and lines that stop short of their end point.
TEST(Canvas, TextRectanglesAndLines) {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL_ttf has to be initialised before any font can be opened.
    TTF_Init();
    BackSurface surface(std::filesystem::path(SAGERUN_GAME_DIR) / "fonts");
    auto at = [&](int x, int y) {
        SDL_Surface* s = surface.Surface();
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                               y * s->pitch)[x] & 0xFFFFFF;
    };
    // The right and lower bounds are exclusive. Only the exact colour counts, so the softened edge
    // pixels of smoothed text are left out, and the text checks below ask for a minimum instead of
    // an exact number.
    auto inked = [&](int x0, int y0, int x1, int y1, Uint32 colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) == colour;
        return n;
    };

    surface.Font = CanvasFont{"Arial", 10, fsBold | fsItalic, {255, 255, 255, 255}};
    surface.TextOut(20, 20, "Welcome, TEX!");
    EXPECT_GT(inked(20, 20, 140, 40, 0xFFFFFF), 40);
    EXPECT_EQ(inked(0, 0, 640, 19, 0xFFFFFF), 0);  // a clear background: nothing above
    EXPECT_GT(surface.TextWidth("Welcome"), 30);

    surface.PenColour = {255, 0, 0, 255};
    surface.BrushColour = {0, 0, 255, 255};
    // Covers columns 100 to 109 and rows 100 to 104. The pen draws the outermost pixels and the
    // brush fills the rest.
    surface.Rectangle(100, 100, 110, 105);
    EXPECT_EQ(at(100, 100), 0xFF0000u);
    EXPECT_EQ(at(109, 104), 0xFF0000u);
    EXPECT_EQ(at(105, 102), 0x0000FFu);
    EXPECT_EQ(at(110, 105), 0u);  // right and bottom edges are exclusive

    surface.MoveTo(200, 200);
    surface.LineTo(210, 200);
    // Columns 200 to 209 make 10 pixels. The counted area reaches a row above and below, so a
    // thicker or longer line would raise the number.
    EXPECT_EQ(inked(195, 199, 215, 202, 0xFF0000), 10);
    EXPECT_EQ(at(210, 200), 0u);
    surface.LineTo(700, 900);  // off the surface: clipped, no crash

    surface.Font = CanvasFont{"Courier New", 11, fsBold, {0, 255, 0, 255}};
    surface.TextOut(300, 300, "ABC");
    EXPECT_GT(inked(300, 300, 360, 320, 0x00FF00), 10);
}
