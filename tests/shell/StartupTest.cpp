// Start-up through the harness: catalogues, splash steps, the first menu
// frame, and a game folder that cannot start.

#include <gtest/gtest.h>

#include <fstream>

#include "GameHarness.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// Puts one of the game's own pictures into fsdata under a splash name. copy_file without options
// throws when the target exists, so a name can be filled once per folder.
void CopySplash(const fs::path& folder, const char* picture, const char* name) {
    fs::copy_file(folder / "DATA" / picture, folder / "fsdata" / name);
}

// resize_file cuts the data in place, so the name first gets a fresh copy of its own. Were the
// file a link to shared data, cutting it directly would shorten that data for the other names too.
void Truncate(const fs::path& file, std::uintmax_t size) {
    const fs::path copy = file.string() + ".copy";
    fs::copy_file(file, copy);
    fs::remove(file);
    fs::rename(copy, file);
    fs::resize_file(file, size);
}

}  // namespace

TEST(Startup, WithoutSplashTheMenuComesAtOnce) {
    GameHarness game;
    ASSERT_EQ(game.StartupError(), "");
    // No Step has run yet: the menu is already the scene when the constructor returns.
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(game.Music().CurrentTrack(), mtMenu);
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "Menu.dat");
    EXPECT_TRUE(game.Messages().Errors.empty());
}

TEST(Startup, WithoutItsPictureTheMenuStillComes) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) { fs::remove(f / "DATA" / "Menu.dat"); };
    GameHarness game(o);
    ASSERT_EQ(game.StartupError(), "");
    EXPECT_EQ(game.Scene(), gsMenu);
    EXPECT_EQ(game.Music().CurrentTrack(), mtMenu);
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("Menu.dat"), std::string::npos);
    game.Step(3);
    EXPECT_EQ(game.Form().FramesDrawn, 3);
    // Three more frames came without the picture, and its failure is still reported just once.
    EXPECT_EQ(game.Messages().Errors.size(), 1u);
}

TEST(Startup, BothSplashPicturesTwoSecondsEach) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) {
        CopySplash(f, "Story1.dat", "splash2.jpg");
        CopySplash(f, "Map.dat", "splash1.jpg");
    };
    GameHarness game(o);
    EXPECT_EQ(game.Scene(), gsSplash);
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "splash2.jpg");
    // A step is 33 ms, so the 61st is the first past two seconds (2013 ms). The second picture is
    // still up after 121 steps (3993 ms) and gone after 122 (4026 ms).
    game.Step(60);  // 1980 ms
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "splash2.jpg");
    game.Step(1);
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "splash1.jpg");
    EXPECT_EQ(game.Scene(), gsSplash);
    game.Step(60);
    EXPECT_EQ(game.Scene(), gsSplash);
    game.Step(1);
    EXPECT_EQ(game.Scene(), gsMenu);
}

TEST(Startup, OnlySplashTwoIsFollowedByTheMenuAtOnce) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) { CopySplash(f, "Story1.dat", "splash2.jpg"); };
    GameHarness game(o);
    // Step 61 ends the two seconds of splash2 but stays on the splash scene; with no splash1 to
    // show, the menu needs one step more, not another 61.
    game.Step(61);
    EXPECT_EQ(game.Scene(), gsSplash);
    game.Step(1);  // the next step follows within one 33 ms interval
    EXPECT_EQ(game.Scene(), gsMenu);
}

TEST(Startup, OnlySplashOneShowsForTwoSeconds) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) { CopySplash(f, "Story1.dat", "splash1.jpg"); };
    GameHarness game(o);
    // With splash2 missing, splash1 is up from the start, so the menu comes at step 61.
    EXPECT_EQ(game.Form().BackgroundPicture->FileName(), "splash1.jpg");
    game.Step(60);
    EXPECT_EQ(game.Scene(), gsSplash);
    game.Step(1);
    EXPECT_EQ(game.Scene(), gsMenu);
}

TEST(Startup, SplashIsDrawnStretchedToTheScreen) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) {
        // a picture of another size still fills the screen
        fs::copy_file(f / "DATA" / "BGVillage.dat", f / "fsdata" / "splash1.jpg");
    };
    GameHarness game(o);
    // Zeroed first, so whatever the picture does not cover stays 0. The loops sample 80 x 60 =
    // 4800 points and allow up to nine black ones.
    SDL_FillRect(game.BackSurface(), nullptr, 0);
    game.Step();
    int black = 0;
    for (int x = 0; x < 640; x += 8)
        for (int y = 0; y < 480; y += 8) black += game.PixelAt(x, y) == 0;
    EXPECT_LT(black, 10);
}

TEST(Startup, HarnessCapturesTheMenu) {
    GameHarness game;
    game.Step(3);
    const fs::path shot = game.GameFolder() / "menu.png";
    ASSERT_TRUE(game.SaveFrame(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
    // The menu is drawn: the hero stands at the lower left over the picture.
    EXPECT_NE(game.PixelAt(120, 400), 0u);
    EXPECT_EQ(game.Form().FramesDrawn, 3);
}

TEST(Startup, BadCataloguesStopTheGameWithTheirName) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"missing images", [](const fs::path& f) { fs::remove(f / "Data-G"); }, "Data-G", "cannot open"},
        {"missing sounds", [](const fs::path& f) { fs::remove(f / "Data-S"); }, "Data-S", "cannot open"},
        {"sounds as images",
         [](const fs::path& f) {
             // The old file must go first, as copy_file does not overwrite. The result opens
             // normally, so only its content can give it away.
             fs::remove(f / "Data-G");
             fs::copy_file(f / "Data-S", f / "Data-G");
         },
         "Data-G", "bad magic"},
        {"cut images", [](const fs::path& f) { Truncate(f / "Data-G", 5000); }, "Data-G", "truncated"},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.Prepare = c.damage;
        // A failed start does not throw: the harness is still built and keeps the message, which
        // must name both the file and the fault.
        GameHarness game(o);
        const std::string error = game.StartupError();
        EXPECT_NE(error.find(c.file), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}
