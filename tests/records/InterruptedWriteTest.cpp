// A write killed at any moment leaves the old file or the new one, never a
// torn one, and never loses a change the game already reported as done.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "RecordTestKit.hpp"
#include "records/HighScoresClass.hpp"
#include "records/NameListClass.hpp"

using namespace sagerun;
using namespace records_test;

TEST(InterruptedWrites, AKilledGameLeavesTheListBeforeOrAfterTheChange) {
    TestFolder dir;
    const auto file = dir / "Names.dat";
    {
        TNameList l;
        l.FileName = file;
        l.AddName("ANN");
    }
    std::mt19937 random(7);
    int checked = 0;
    for (int round = 0; round < 40; ++round) {
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            TNameList l;
            l.FileName = file;
            l.LoadNames();
            // Adds and deletes BOB forever; after each change is reported
            // done, says so: 'B' with BOB, 'A' without.
            for (;;) {
                if (l.HasName("BOB")) {
                    l.SetPreferred(2);
                    l.DeleteSelected();
                    if (::write(acks[1], "A", 1) != 1) ::_exit(1);
                } else {
                    l.AddName("BOB");
                    if (::write(acks[1], "B", 1) != 1) ::_exit(1);
                }
            }
        }
        ::close(acks[1]);
        // The kill comes at a random moment after the first change is done,
        // however slowly this machine writes.
        char last = 0, c = 0;
        if (::read(acks[0], &c, 1) == 1) last = c;
        ::usleep(std::uniform_int_distribution<int>(200, 20000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(acks[0], &c, 1) == 1) last = c;
        ::close(acks[0]);

        const auto bytes = fileBytes(file);
        ASSERT_EQ(bytes.size(), kNameListRecordSize) << "round " << round;
        const NameListDecode d = decodeNameList(bytes);
        ASSERT_EQ(d.Fault, "") << "round " << round;
        ASSERT_EQ(d.Record.Names[0], "ANN");
        const char onDisk = d.Record.Names[1] == "BOB" ? 'B' : 'A';
        if (last != 0) {
            // The last reported change is on disk, or the next one got there
            // before the kill: nothing older.
            const char next = last == 'A' ? 'B' : 'A';
            EXPECT_TRUE(onDisk == last || onDisk == next) << "round " << round;
            ++checked;
        }
    }
    // Temporary files of killed writes are hidden and never taken for records.
    for (const auto& name : listFolder(dir.path()))
        EXPECT_TRUE(name == "Names.dat" || name.rfind(".Names.dat.tmp-", 0) == 0) << name;
    EXPECT_GT(checked, 0);
}

TEST(InterruptedWrites, AFailedWriteKeepsTheOldFileAndTheChangeInMemory) {
    TestFolder dir;
    THighScores hof;
    hof.CareerModeFileName = dir / "Career.hsd";
    hof.SinglePlayerModeFileName = dir / "1Player.hsd";
    hof.VsCompModeFileName = dir / "VsComp.hsd";
    ASSERT_TRUE(hof.LoadTables().Quiet());
    const std::string before = readBytes(dir / "1Player.hsd");
    // Something in the way of the rename (a non-empty folder) fails every
    // write, even for root, after the temporary file was written.
    const auto target = dir / "busy";
    std::filesystem::create_directories(target / "inside");
    hof.SinglePlayerModeFileName = target;
    const RecordNote note = hof.RecordScore(hfSinglePlayer, "PAT", 1800);
    EXPECT_EQ(note.Status, RecordStatus::NotSaved);
    EXPECT_NE(note.Message.find("busy"), std::string::npos) << note.Message;
    EXPECT_EQ(hof.Entry(hfSinglePlayer, 2).Name, "PAT");  // the game goes on with it
    EXPECT_EQ(listFolder(dir.path()),
              (std::vector<std::string>{"1Player.hsd", "Career.hsd", "VsComp.hsd", "busy"}));
    // The next save reaches the disk once the way is free.
    hof.SinglePlayerModeFileName = dir / "1Player.hsd";
    EXPECT_EQ(readBytes(dir / "1Player.hsd"), before);
    EXPECT_TRUE(hof.SaveTables().Quiet());
    THighScores again;
    again.CareerModeFileName = dir / "Career.hsd";
    again.SinglePlayerModeFileName = dir / "1Player.hsd";
    again.VsCompModeFileName = dir / "VsComp.hsd";
    again.LoadTables();
    EXPECT_EQ(again.Entry(hfSinglePlayer, 2).Name, "PAT");
}
