// Where a player's files live: the portable game folder keeps them, an
// installed one sends them to the user's data folder.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "../support/EnvVar.hpp"
#include "GamePaths.hpp"
#include "RandomSource.hpp"
#include "RecordTestKit.hpp"
#include "TopicFile.hpp"
#include "WordListClass.hpp"

using namespace sagerun;
using namespace records_test;
using testkit::EnvVar;
namespace fs = std::filesystem;

namespace {

// <root>/P/bin and <root>/P/share/sagerun with a catalogue, as installed.
struct Installed {
    // Members are initialised in the order they are declared. root has to stay first because the
    // paths are built from it, and xdg has to come before xdgVar, which takes its value.
    TestFolder root;
    fs::path bin, game, xdg;
    EnvVar xdgVar;
    // Without the marker file, only the folder's permissions can make it count as installed. The
    // xdg folder is deliberately not created here, so tests can see when the code under test makes
    // it.
    explicit Installed(bool marker = true)
        : bin(root / "P/bin"), game(root / "P/share/sagerun"), xdg(root / "home-data"),
          xdgVar("XDG_DATA_HOME", xdg.string()) {
        fs::create_directories(bin);
        fs::create_directories(game / "SAVE");
        fs::create_directories(game / "DATA/DEFTOPIC");
        writeBytes(game / "Data-G", "catalogue");
        if (marker) writeBytes(game / std::string(kInstalledMarker), "");
    }
};

int modeOf(const fs::path& p) {
    // Zeroed first, so a failed stat gives mode 0 and not a stray value.
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

TWordEntries topic(int phrases) {
    TWordEntries e{};
    // The lower rows differ by their first letter, "ABCD", "BBCD", "CBCD" and so on, which makes
    // each phrase distinct. The last field is the used mark, clear at the start.
    for (int k = 0; k < phrases; ++k) e[k] = {centreRow("PHRASE"), centreRow(std::string(1, char('A' + k)) + "BCD"), false};
    return e;
}

}  // namespace

TEST(GamePaths, APortableFolderKeepsItsFiles) {
    TestFolder dir;
    // Points the user's data folder at a place inside the test folder, so the last check can show
    // that a portable game never creates it.
    EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").string());
    writeBytes(dir / "Data-G", "catalogue");
    EXPECT_FALSE(isInstalledGameFolder(dir.path()));
    EXPECT_EQ(writablePath(dir.path(), "Names.dat"), dir / "Names.dat");
    const GameFolders f = gameFolders(dir.path());
    EXPECT_EQ(f.save, dir / "SAVE");
    EXPECT_EQ(f.myTopics, dir / "TOPIC");
    EXPECT_EQ(usageMarksFile(dir / "DATA/DEFTOPIC/Birds.lsd"), dir / "DATA/DEFTOPIC/Birds.lsd");
    EXPECT_FALSE(fs::exists(dir / "xdg"));
}

TEST(GamePaths, AnInstalledFolderSendsEveryWriteToTheUsersDataFolder) {
    Installed i;
    EXPECT_TRUE(isInstalledGameFolder(i.game));
    EXPECT_EQ(userDataFolder(), i.xdg / "sagerun");
    EXPECT_FALSE(fs::exists(i.xdg));  // created on first use only
    // Asking for a writable path creates the user's folder, while userDataFolder above only names
    // it. The check that it doesn't exist must therefore come before this call.
    EXPECT_EQ(writablePath(i.game, "Options.dat"), i.xdg / "sagerun/Options.dat");
    EXPECT_EQ(modeOf(i.xdg / "sagerun"), 0700);
    // The marks file mirrors the topic's place below the game folder, and its parent folders are
    // made at the same time.
    EXPECT_EQ(usageMarksFile(i.game / "DATA/DEFTOPIC/Birds.lsd"), i.xdg / "sagerun/DATA/DEFTOPIC/Birds.lsd");
    EXPECT_TRUE(fs::is_directory(i.xdg / "sagerun/DATA/DEFTOPIC"));
    // A player's own topic already lives in the user's folder.
    EXPECT_EQ(usageMarksFile(i.xdg / "sagerun/TOPIC/Mine.lsp"), i.xdg / "sagerun/TOPIC/Mine.lsp");
}

TEST(GamePaths, TheUsersDataFolder) {
    TestFolder dir;
    {
        EnvVar xdg("XDG_DATA_HOME", (dir / "x").string());
        EXPECT_EQ(userDataFolder(), dir / "x/sagerun");
    }
    {
        // A relative XDG_DATA_HOME is not valid and is ignored.
        EnvVar xdg("XDG_DATA_HOME", "relative/data");
        EnvVar home("HOME", (dir / "home").string());
        EXPECT_EQ(userDataFolder(), dir / "home/.local/share/sagerun");
    }
    {
        EnvVar xdg("XDG_DATA_HOME", std::nullopt);
        EnvVar home("HOME", std::nullopt);
        // With neither variable set, the home folder comes from the password entry of the current
        // user.
        const passwd* pw = ::getpwuid(::getuid());
        ASSERT_NE(pw, nullptr);
        EXPECT_EQ(userDataFolder(), fs::path(pw->pw_dir) / ".local/share/sagerun");
    }
}

TEST(GamePaths, AFolderThePlayerCannotWriteCountsAsInstalled) {
    Installed i(false);
    const fs::path writable = i.root / "portable";
    fs::create_directories(writable);
    writeBytes(writable / "Data-G", "catalogue");
    fs::permissions(writable, fs::perms::all);                          // anyone may write
    // Taking away the owner's write permission leaves the installed folder closed to nobody, while
    // the portable one stays open to all. The child exits with 2 if it can't give up root, 1 if a
    // path is judged wrongly and 0 if all is right. Dropping rights in a child leaves the other
    // tests unaffected.
    fs::permissions(i.game, fs::perms::owner_write, fs::perm_options::remove);
    // Root writes everywhere, so the check runs as nobody in a child.
    EXPECT_EXIT(
        {
            if (!topics_test::dropRootRights()) std::exit(2);
            const bool ok = isInstalledGameFolder(i.game) && !isInstalledGameFolder(writable) &&
                            writablePath(writable, "Names.dat") == writable / "Names.dat";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GamePaths, InstalledProgramsFindTheirGameFolder) {
    Installed i;
    EXPECT_EQ(locateGameFolder(i.bin), i.game);
    // gameFolders takes the folder of the program and finds the game from there; elsewhere in
    // these tests it is given the game folder itself.
    EXPECT_EQ(gameFolders(i.bin).game, i.game);
    EXPECT_EQ(gameFolderFromQuillbox(i.bin), i.game);
    EXPECT_EQ(quillboxResourceFolder(i.bin), i.game / "TOPIC");
    // In a portable folder Quillbox lives in TOPIC/ with its pictures.
    TestFolder portable;
    fs::create_directories(portable / "TOPIC");
    writeBytes(portable / "Data-G", "catalogue");
    writeBytes(portable / "TOPIC/Letters-G", "letters");
    EXPECT_EQ(locateGameFolder(portable.path()), portable.path());
    EXPECT_EQ(gameFolderFromQuillbox(portable / "TOPIC"), portable.path());
    EXPECT_EQ(quillboxResourceFolder(portable / "TOPIC"), portable / "TOPIC");
    // Quillbox and the game agree on the player's topics.
    EXPECT_EQ(writablePath(gameFolderFromQuillbox(i.bin), "TOPIC"), gameFolders(i.bin).myTopics);
}

TEST(GamePaths, ThePlayersSaveFolderGetsTheInstalledRandomList) {
    Installed i;
    writeBytes(i.game / "SAVE/RandomAllList.dat", "Birds\r\n");
    // This call does more than name folders: it creates the player's and copies the installed
    // random list into SAVE.
    GameFolders f = gameFolders(i.game);
    EXPECT_EQ(f.save, i.xdg / "sagerun/SAVE");
    EXPECT_TRUE(fs::is_directory(f.myTopics));
    EXPECT_EQ(readBytes(f.save / "RandomAllList.dat"), "Birds\r\n");
    writeBytes(f.save / "PAT_RandomList.dat", "Mine\r\n");
    writeBytes(i.game / "SAVE/RandomAllList.dat", "Birds\r\nFlowers\r\n");  // a newer install
    // A second call replaces the shared list with the newer installed one, but the player's own
    // PAT_RandomList.dat must stay as it was.
    f = gameFolders(i.game);
    EXPECT_EQ(readBytes(f.save / "RandomAllList.dat"), "Birds\r\nFlowers\r\n");
    EXPECT_EQ(readBytes(f.save / "PAT_RandomList.dat"), "Mine\r\n");
}

TEST(GamePaths, InstalledTopicsKeepTheirMarksInAPlayersCopy) {
    Installed i;
    const fs::path installed = i.game / "DATA/DEFTOPIC/Birds.lsd";
    writeTopicFile(installed, topic(5));
    // Kept to prove later that playing leaves the installed topic unchanged byte for byte.
    const std::string installedBytes = readBytes(installed);
    RandomSource random(3);
    {
        TWordList list(random);
        list.LoadTopic(installed);
        EXPECT_EQ(list.LoadedFileName(), installed);
        EXPECT_EQ(list.MarksFileName(), i.xdg / "sagerun/DATA/DEFTOPIC/Birds.lsd");
        // Each phrase drawn sets one used mark, and the marks are on disk before the list goes out
        // of scope. Two draws account for the 2 expected after reloading.
        list.NextPhrase();
        list.NextPhrase();
        EXPECT_FALSE(list.HasWarning()) << list.TakeWarning();
        EXPECT_EQ(readBytes(installed), installedBytes);
        EXPECT_EQ(fs::file_size(list.MarksFileName()), kTopicFileSize);
    }
    // The next game starts from the player's marks.
    TWordList again(random);
    // The installed path is given again, not the marks file, so the load itself has to find the
    // player's copy and merge its marks.
    again.LoadTopic(installed);
    int used = 0;
    for (const auto& e : again.Entries()) used += e.Used;
    EXPECT_EQ(used, 2);
    // A newer installation that changed a phrase does not inherit its mark.
    TWordEntries changed = readTopicFile(again.MarksFileName());
    // Finds the first marked phrase. The search ends inside the table because two marks were just
    // counted.
    int markedEntry = 0;
    while (!changed[markedEntry].Used) ++markedEntry;
    TWordEntries newer = topic(5);
    // Changing the lower row makes this a different phrase in the same slot. Its old mark must not
    // carry over, while the other marked phrase is unchanged and keeps its own, so 2 marks become
    // 1.
    newer[markedEntry].LowWord = centreRow("NEW");
    writeTopicFile(installed, newer);
    TWordList third(random);
    third.LoadTopic(installed);
    EXPECT_FALSE(third.Entries()[markedEntry].Used);
    used = 0;
    for (const auto& e : third.Entries()) used += e.Used;
    EXPECT_EQ(used, 1);
}
