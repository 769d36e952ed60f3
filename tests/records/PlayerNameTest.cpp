// Player names are keys: what the entry takes, what a file may hold, and the
// files built from a name.

#include <gtest/gtest.h>
#include <unistd.h>

#include "RecordTestKit.hpp"
#include "records/PlayerName.hpp"

using namespace sagerun;
using namespace records_test;
namespace fs = std::filesystem;

TEST(PlayerName, Validation) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"PAT", true},          {"A", true},           {"ABCDEFGHIJKL", true},
        {"JOHN WAYNE 2", true}, {" PAT ", true},        {"007", true},
        {"", false},            {"   ", false},         {"ABCDEFGHIJKLM", false},
        {"pat", false},         {"PAT.", false},        {"..", false},
        {"A/B", false},         {"A\\B", false},        {"A\tB", false},
        {"\xC4" "A", false},    {"A-B", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidPlayerName(c.name), c.valid) << "[" << c.name << "]";
    EXPECT_TRUE(isValidPlayerName(std::string(kDefaultPlayerName)));
    EXPECT_FALSE(isValidPlayerName(std::string("A\0B", 3)));
}

TEST(PlayerName, TheEntryUpperCasesAndCuts) {
    EXPECT_EQ(normalisePlayerName("pat o'hara"), "PAT O'HARA");  // still refused: the quote
    EXPECT_FALSE(isValidPlayerName(normalisePlayerName("pat o'hara")));
    EXPECT_EQ(normalisePlayerName("abcdefghijklmnop"), "ABCDEFGHIJKL");
    EXPECT_EQ(normalisePlayerName("\xe4x"), "\xe4X");  // ASCII only
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_TRUE(isPlayerNameChar(c));
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(isPlayerNameChar(c));
    EXPECT_TRUE(isPlayerNameChar(' '));
    for (char c : std::string("az./\\-_'\n\x7f")) EXPECT_FALSE(isPlayerNameChar(c)) << int(c);
}

TEST(PlayerName, FilesStayDirectlyInTheSaveFolder) {
    const fs::path save = "/game/SAVE";
    EXPECT_EQ(playerFile(save, "PAT", ".sav"), save / "PAT.sav");
    EXPECT_EQ(playerFile(save, "PAT", "_RandomList.dat"), save / "PAT_RandomList.dat");
    for (const char* bad : {"..", "../PAT", "/etc/x", "PAT/..", "", "pat"})
        EXPECT_FALSE(playerFile(save, bad, ".sav")) << bad;
}

TEST(PlayerName, DeletingTouchesOnlyRegularFilesInsideTheFolder) {
    TestFolder dir;
    const fs::path save = dir / "SAVE";
    fs::create_directories(save);
    writeBytes(dir / "outside.sav", "precious");
    writeBytes(save / "PAT.sav", "pat");
    writeBytes(save / "PAT_RandomList.dat", "list");
    fs::create_symlink(dir / "outside.sav", save / "ANN.sav");
    fs::create_directories(save / "BOB.sav");

    EXPECT_EQ(deletePlayerFile(save, "PAT", ".sav"), "");
    EXPECT_EQ(deletePlayerFile(save, "PAT", "_RandomList.dat"), "");
    EXPECT_EQ(deletePlayerFile(save, "ANN", ".sav"), "");  // a link: left alone
    EXPECT_EQ(deletePlayerFile(save, "BOB", ".sav"), "");  // a folder: left alone
    EXPECT_EQ(deletePlayerFile(save, "CAT", ".sav"), "");  // missing: fine
    EXPECT_EQ(deletePlayerFile(dir / "NOSAVE", "CAT", ".sav"), "");
    EXPECT_EQ(deletePlayerFile(save, "../outside", ".sav"), "");

    EXPECT_EQ(listFolder(save), (std::vector<std::string>{"ANN.sav", "BOB.sav"}));
    EXPECT_TRUE(fs::is_symlink(save / "ANN.sav"));
    EXPECT_EQ(readBytes(dir / "outside.sav"), "precious");
}
