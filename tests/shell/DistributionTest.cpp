// The distributor's optional files: the menu logo with its web shortcut, and
// the web shortcut and program of the closing sequence.

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "GameHarness.hpp"
#include "shell/DistributionHooks.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

// SDL_FillRect takes a colour already packed in the surface's own format. As the surface is
// ARGB8888, 0xFF2040A0 goes in unchanged as opaque red 20, green 40, blue A0, and the tests can
// look for 0x2040A0 on the screen.
void WritePng(const fs::path& file, int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// The old entry is removed before writing, so a link of that name is replaced and not written
// through to its target. The parent folder is made first because ofstream creates no folders.
void WriteExecutable(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    fs::remove(file);
    WriteText(file, text);
    fs::permissions(file, fs::perms::owner_all);
}

// Polls up to 500 times with 10 ms between, so a missing file costs about five seconds and a
// present one nearly nothing. The last check catches a file that came during the final sleep.
bool AppearsSoon(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

const char* const kShortcut = "[InternetShortcut]\r\nURL=https://example.org/sagerun\r\n";

HarnessOptions WithLogo(bool normal, bool hovered, bool shortcut) {
    HarnessOptions o;
    // Captures by value, because the three flags are parameters and are gone once WithLogo has
    // returned, while the harness calls this later.
    o.Prepare = [=](const fs::path& f) {
        // The two pictures differ only in colour, so one pixel is enough to tell which of them is
        // on the screen.
        if (normal) WritePng(f / "fsdata" / "logo_na.png", 120, 50, 0xFF2040A0);
        if (hovered) WritePng(f / "fsdata" / "logo_a.png", 120, 50, 0xFFE0C020);
        if (shortcut) WriteText(f / "website.url", kShortcut);
    };
    return o;
}

}  // namespace

TEST(InternetShortcut, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* text;
        const char* url;  // nullptr: refused
    };
    // Section and key are found among others, the key and the scheme in either case and with
    // spaces around the equals sign, and the address comes back as it was written. Other schemes,
    // an empty host, a space, a control character and a key outside the section are refused.
    const Case cases[] = {
        {"[InternetShortcut]\r\nURL=https://example.org/a?b=c\r\n", "https://example.org/a?b=c"},
        {"[other]\nx=1\n[InternetShortcut]\nIconIndex=0\nurl = http://example.org\n",
         "http://example.org"},
        {"[InternetShortcut]\nURL=HTTPS://Example.org/\n", "HTTPS://Example.org/"},
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", nullptr},
        {"[InternetShortcut]\nURL=javascript:alert(1)\n", nullptr},
        {"[InternetShortcut]\nURL=https://\n", nullptr},
        {"[InternetShortcut]\nURL=https://a b.org\n", nullptr},
        {"[InternetShortcut]\nURL=https://a.org/\x1b[2J\n", nullptr},
        {"URL=https://example.org\n", nullptr},  // outside the section
        {"[InternetShortcut]\nURL=--help\n", nullptr},
    };
    for (const auto& c : cases) {
        const auto url = ParseInternetShortcut(c.text);
        if (c.url) {
            ASSERT_TRUE(url.has_value()) << c.text;
            EXPECT_EQ(*url, c.url);
        } else {
            EXPECT_FALSE(url.has_value()) << c.text;
        }
    }
    // The address is 14 + 5000 = 5014 characters long and otherwise well formed, so only its
    // length can get it refused.
    EXPECT_FALSE(ParseInternetShortcut(std::string("[InternetShortcut]\nURL=https://a.org/") +
                                       std::string(5000, 'a'))
                     .has_value());
}

TEST(Spawning, StartsAPlainProgramWithoutAShell) {
    const fs::path dir = MakePrivateGameFolder(SAGERUN_GAME_DIR) / "fscommand";
    const fs::path program = dir / "mark";
    // The script writes its argument count into a file beside itself, which shows that the program
    // is started with no arguments.
    WriteExecutable(program, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/args\"\n");
    pid_t pid = 0;
    std::string why;
    ASSERT_TRUE(SpawnProgram(program, &why, &pid)) << why;
    int status = 0;
    // The script must have ended before its file is read. Waiting also collects the child, which
    // works because SpawnProgram hands back the pid of a direct child.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream args(dir / "args");
    // Stays at -1 if the file is missing or empty, so that cannot pass for a count of 0.
    int count = -1;
    args >> count;
    EXPECT_EQ(count, 0);

    EXPECT_FALSE(SpawnProgram("relative/program", &why));
    EXPECT_FALSE(SpawnProgram(dir / "missing", &why));
    // The link's target is the program that has just run, so the refusal below is due to the link
    // alone.
    fs::create_symlink(program, dir / "link");
    EXPECT_TRUE(IsPlainExecutable(program));
    EXPECT_FALSE(IsPlainExecutable(dir / "link"));
    WriteText(dir / "notes", "text");
    EXPECT_FALSE(IsPlainExecutable(dir / "notes"));
    fs::remove_all(dir.parent_path());
}

TEST(Logo, BothPicturesAndTheShortcutMakeAClickableLogo) {
    GameHarness game(WithLogo(true, true, true));
    auto& logo = game.Form().Area<TMenuArea>().AdsLink;
    ASSERT_TRUE(logo.ShowLogo());
    EXPECT_EQ(logo.Width, 120);
    EXPECT_EQ(logo.Height, 50);
    game.Step(1);
    // The logo's top left corner is at 13, 344, and the sample lies 10 pixels inside it. The later
    // mouse position adds 60 and 25, the middle of a 120 x 50 picture.
    EXPECT_EQ(game.PixelAt(13 + 10, 344 + 10), 0x2040A0u);
    game.MouseMove(13 + 60, 344 + 25);
    EXPECT_TRUE(game.HandCursor());
    // The hovered picture reaches the surface only with the next frame, whereas the cursor has
    // changed at once.
    game.Step(1);
    EXPECT_EQ(game.PixelAt(13 + 10, 344 + 10), 0xE0C020u);

    game.MouseDown(13 + 60, 344 + 25);
    game.MouseUp(400, 20);  // released elsewhere: nothing opens
    EXPECT_TRUE(game.OpenedUrls().empty());
    game.Click(13 + 60, 344 + 25);
    EXPECT_EQ(game.OpenedUrls(), std::vector<std::string>{"https://example.org/sagerun"});

    // Only the menu itself lets the logo react.
    game.Form().GameScene.SetValue(gsQuitProgConfirm);
    game.Click(13 + 60, 344 + 25);
    // Still the one address from the click in the menu; the click under the confirmation added
    // none.
    EXPECT_EQ(game.OpenedUrls().size(), 1u);
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

// ShowLogo tells only that the pictures are there. With no address to open, hovering changes
// neither the cursor nor the picture.
TEST(Logo, WithoutTheShortcutItIsOnlyAPicture) {
    GameHarness game(WithLogo(true, true, false));
    EXPECT_TRUE(game.Form().Area<TMenuArea>().AdsLink.ShowLogo());
    game.MouseMove(13 + 60, 344 + 25);
    EXPECT_FALSE(game.HandCursor());
    game.Click(13 + 60, 344 + 25);
    game.Step(1);
    EXPECT_EQ(game.PixelAt(13 + 10, 344 + 10), 0x2040A0u);
    EXPECT_TRUE(game.OpenedUrls().empty());
}

TEST(Logo, OnePictureAloneShowsNothing) {
    // The shortcut is present, so the missing hovered picture is the only reason for the logo to
    // stay away.
    GameHarness game(WithLogo(true, false, true));
    EXPECT_FALSE(game.Form().Area<TMenuArea>().AdsLink.ShowLogo());
    game.Click(13 + 60, 344 + 25);
    EXPECT_TRUE(game.OpenedUrls().empty());
}

TEST(Closing, PlayShortcutAndDistributorProgram) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) {
        WriteText(f / "play.url", "[InternetShortcut]\nURL=http://example.org/play\n");
        WriteExecutable(f / "fscommand" / "wgame", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    };
    GameHarness game(o);
    // MayClose opens the address before it returns, so that can be checked at once. The program
    // runs on its own, and its mark has to be waited for.
    EXPECT_TRUE(game.Form().MayClose());
    EXPECT_EQ(game.OpenedUrls(), std::vector<std::string>{"http://example.org/play"});
    EXPECT_TRUE(AppearsSoon(game.GameFolder() / "fscommand" / "ran"));
}

TEST(Closing, RefusedShortcutAndLinkedProgramAreSkipped) {
    HarnessOptions o;
    o.Prepare = [](const fs::path& f) {
        WriteText(f / "play.url", "[InternetShortcut]\nURL=file:///etc/passwd\n");
        WriteExecutable(f / "real-wgame", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
        fs::create_symlink(f / "real-wgame", f / "fscommand" / "wgame");
    };
    GameHarness game(o);
    // A refused address does not keep the game from closing; it is just not opened.
    EXPECT_TRUE(game.Form().MayClose());
    EXPECT_TRUE(game.OpenedUrls().empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(game.GameFolder() / "ran"));
}
