// Replacing files atomically.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "AtomicFile.hpp"
#include "TestFolder.hpp"

using namespace sagerun;
using topics_test::listFolder;
using topics_test::readBytes;
using topics_test::TestFolder;
using topics_test::writeBytes;

// Writes files through writeFileAtomically and checks what is left on disk: contents, permission
// bits and folder listing after a success, and the old file plus a FileError naming the target
// after a failure. Every test builds its files in its own TestFolder. The read-only case runs in a
// child process, since it gives up root rights that the rest of the program must keep.
TEST(AtomicFile, ReplacesContentsAndKeepsPermissions) {
    TestFolder dir;
    writeBytes(dir / "f.dat", "old contents that are longer");
    ::chmod((dir / "f.dat").c_str(), 0640);
    // The new text is shorter than the old, so bytes surviving from the old contents would show in
    // the comparison.
    writeFileAtomically(dir / "f.dat", std::string_view("new"));
    EXPECT_EQ(readBytes(dir / "f.dat"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "f.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Here the target does not exist yet and the data is empty; a file must still appear.
    writeFileAtomically(dir / "g.dat", std::string_view(""));
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"f.dat", "g.dat"}));
}

TEST(AtomicFile, FailureNamesTheFileAndLeavesTheOldOne) {
    TestFolder dir;
    // A non-empty folder in the way: the rename fails even for root.
    std::filesystem::create_directories(dir / "busy.dat" / "inside");
    try {
        writeFileAtomically(dir / "busy.dat", std::string_view("data"));
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("busy.dat"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "busy.dat" / "inside"));
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"busy.dat"});  // no temporary left

    // The parent folder is missing, which must give the same error type as a failed rename.
    EXPECT_THROW(writeFileAtomically(dir / "missing" / "f.dat", std::string_view("x")), FileError);
}

TEST(AtomicFile, ReadOnlyFolderIsAnError) {
    TestFolder dir;
    std::filesystem::create_directory(dir / "ro");
    writeBytes(dir / "ro" / "f.dat", "old");
    ::chmod((dir / "ro").c_str(), 0555);
    ::chmod(dir.path().c_str(), 0755);
    // The child exits with 0 if rights were dropped, the write threw, the message names f.dat and
    // the old contents remain.
    EXPECT_EXIT(
        {
            bool ok = topics_test::dropRootRights() && !topics_test::canStillWrite(dir / "ro");
            try {
                writeFileAtomically(dir / "ro" / "f.dat", std::string_view("new"));
                ok = false;
            } catch (const FileError& e) {
                ok = ok && std::string(e.what()).find("f.dat") != std::string::npos;
            }
            ok = ok && readBytes(dir / "ro" / "f.dat") == "old";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
