// Quillbox from the command line, run as the real program with no display at
// all: the import writes a topic the topic library reads back, and every
// failure ends with a message and a non-zero status, writing nothing.

#include "TestApplication.hpp"
#include "TopicFile.hpp"

#include "../topics/TestFolder.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using topics_test::readBytes;
using topics_test::TestFolder;
using topics_test::writeBytes;

namespace {

// What one finished run left behind. The status starts at -1, which no test expects, so a run that
// did not exit normally cannot pass for one of the program's own statuses 0, 1 or 2.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs the built program to its end and returns its status with both output streams kept apart, so
// a test can demand that errors land in err and that err stays empty on success.
Outcome quillbox(const QStringList& arguments) {
    quillbox_test::ensureApplication();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No window system whatsoever: a window would abort the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    // The edited environment is a copy; it reaches the child only through this call, which has to
    // come before start. The test process keeps its own variables.
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLBOX_EXE), arguments);
    // Waits up to 60 seconds. A timeout marks the test as failed but does not leave the function,
    // since a fatal assertion cannot be used where a value is returned.
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    Outcome run;
    // An exit code means something only after a normal exit, so a crash is reported as -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Twelve phrases of which ten fit; one is too long, one a duplicate.
const char* kSpellingWords =
    "# week 3\n"
    "tumbleweed\n"
    "Stagecoach\n"
    "sheriff's badge\n"
    "gold rush\n"
    "saloon door\n"
    "Crème brûlée\n"
    "the magnificent seven\n"
    "high|noon\n"
    "Supercalifragilistic\n"
    "canyon\n"
    "STAGECOACH\n"
    "wagon wheel\n";

// Joins the two rows of each phrase with a bar, which keeps the split visible: a phrase on one row
// ends in the bar, as in "CANYON|", while "HIGH|NOON" fills both.
std::vector<std::string> savedItems(const fs::path& file) {
    std::vector<std::string> items;
    for (const auto& [upper, lower] : sagerun::editableRows(sagerun::readTopicFile(file)))
        items.push_back(upper + "|" + lower);
    return items;
}

}  // namespace

TEST(QuillboxCommandLine, ImportWritesATopicTheGameReads) {
    TestFolder folder;
    writeBytes(folder / "week3.txt", kSpellingWords);
    const fs::path topic = folder / "Spelling.lsp";

    const Outcome run = quillbox({"--import", q(folder / "week3.txt"), "--output", q(topic)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The whole text is compared. "Supercalifragilistic" has 20 letters and no space to break at,
    // so it is the one too long; "STAGECOACH" repeats "Stagecoach" because case does not count.
    EXPECT_EQ(run.out,
              "Added 10 phrases; skipped 2: 1 too long for two rows of 16, 1 already in the list.\n"
              "Topic \"Spelling\" written to \"" +
                  topic.string() + "\" (10 phrases).\n");

    // Read back by the topic library: the list order, centred rows, no marks.
    EXPECT_EQ(savedItems(topic),
              (std::vector<std::string>{"CANYON|", "CREME BRULEE|", "GOLD RUSH|", "HIGH|NOON",
                                        "SALOON DOOR|", "SHERIFF'S BADGE|", "STAGECOACH|",
                                        "THE MAGNIFICENT|SEVEN", "TUMBLEWEED|", "WAGON WHEEL|"}));
    const auto entries = sagerun::readTopicFile(topic);
    EXPECT_EQ(sagerun::phraseCount(entries), 10);
    // The entries are in alphabetical order, so index 7 is the eighth phrase. Its 21 characters do
    // not fit one row of 16, but the first two words take 15.
    EXPECT_EQ(entries[7].UpWord, "THE MAGNIFICENT");
    // The raw rows carry their centring as leading spaces: (16 - 5) / 2 gives 5 for "SEVEN", and
    // (16 - 15) / 2 gives none for the row above.
    EXPECT_EQ(entries[7].LowWord, "     SEVEN");
    for (const auto& e : entries) EXPECT_FALSE(e.Used);
}

TEST(QuillboxCommandLine, IntoAFolderUnderTheNameGiven) {
    TestFolder folder;
    writeBytes(folder / "week3.txt", kSpellingWords);
    fs::create_directory(folder / "TOPIC");

    // When the output is an existing folder, the topic's file name comes from --name plus ".lsp".
    Outcome run = quillbox({"--import", q(folder / "week3.txt"), "--output", q(folder / "TOPIC"),
                            "--name", "Spelling Week 3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(savedItems(folder / "TOPIC" / "Spelling Week 3.lsp").size(), 10u);

    // Without a name the word list's own; a name a topic cannot have is refused.
    run = quillbox({"--import", q(folder / "week3.txt"), "--output", q(folder / "TOPIC")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder / "TOPIC" / "week3.lsp"));
    run = quillbox({"--import", q(folder / "week3.txt"), "--output", q(folder / "TOPIC"), "--name",
                    "../escape"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot be used"), std::string::npos) << run.err;
    // The listing must still hold just the two topics written before, so the refused name added
    // nothing here.
    EXPECT_EQ(topics_test::listFolder(folder / "TOPIC"),
              (std::vector<std::string>{"Spelling Week 3.lsp", "week3.lsp"}));
}

// All cases share one folder and run in turn. Status 1 means the request was understood but could
// not be carried out, status 2 that the command line itself was wrong.
TEST(QuillboxCommandLine, FailuresSayWhyAndWriteNothing) {
    TestFolder folder;
    writeBytes(folder / "week3.txt", kSpellingWords);
    writeBytes(folder / "russian.txt", "Москва\nСанкт-Петербург\n");
    writeBytes(folder / "five.txt", "alpha\nbravo\ncharlie\ndelta\necho\n");
    // The entity b stands for two copies of a, so the text would expand to eight letters. The
    // import has to refuse the file because it declares entities, however small the expansion.
    writeBytes(
        folder / "bomb.kvtml",
        "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;\">]>"
        "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>&b;</text>"
        "</translation></entry></entries></kvtml>");
    // A block of zero bytes as long as a topic file, kept to compare with the file on disk after
    // the failing runs.
    const std::string kept(sagerun::kTopicFileSize, '\0');
    writeBytes(folder / "Taken.lsp", kept);
    const QString words = q(folder / "week3.txt");
    const QString out = q(folder / "Out.lsp");

    // Each message is a fragment looked for in the error output. "taken.LSP" must be refused like
    // "Taken.lsp", so an existing topic is found whatever the case of its name, even where the
    // file system tells the two apart.
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--import", q(folder / "missing.txt"), "--output", out}, 1, "Cannot open the word list"},
        {{"--import", q(folder / "russian.txt"), "--output", out}, 1, "gives no phrase"},
        {{"--import", q(folder / "five.txt"), "--output", out}, 1, "a topic needs at least 10"},
        {{"--import", q(folder / "bomb.kvtml"), "--output", out}, 1, "declares XML entities"},
        {{"--import", words, "--output", q(folder / "Taken.lsp")}, 1, "add --overwrite"},
        {{"--import", words, "--output", q(folder / "taken.LSP")}, 1, "add --overwrite"},
        {{"--import", words, "--output", q(folder / "Out.txt")}, 1, "neither a folder nor"},
        {{"--import", words, "--output", out, "--name", "Other"}, 1, "two different topics"},
        {{"--import", words, "--output", q(folder / "nowhere" / "Out.lsp")}, 1, "Cannot write"},
        {{"--bogus"}, 2, "Unknown option 'bogus'"},
        {{"--import", words}, 2, "--import needs --output"},
        {{"--output", out}, 2, "go with --import"},
        {{"--import", words, "--output", out, "stray"}, 2, "Unexpected argument \"stray\""},
    };
    for (const auto& c : cases) {
        const Outcome run = quillbox(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, c.status) << what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << what << "\n" << run.err;
        // Checked after every run, so a stray file is blamed on the case that wrote it. "Out.lsp"
        // is missing from the list because no failing run may create it.
        EXPECT_EQ(topics_test::listFolder(folder.path()),
                  (std::vector<std::string>{"Taken.lsp", "bomb.kvtml", "five.txt", "russian.txt",
                                            "week3.txt"}))
            << what;
    }
    // The listing compares names only; this shows that the refused runs left the contents alone
    // too. It has to come before the run below, which replaces the file.
    EXPECT_EQ(readBytes(folder / "Taken.lsp"), kept);

    const Outcome replaced =
        quillbox({"--import", words, "--output", q(folder / "Taken.lsp"), "--overwrite"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(savedItems(folder / "Taken.lsp").size(), 10u);
}

TEST(QuillboxCommandLine, HelpAndVersion) {
    Outcome run = quillbox({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--import <file>", "--output <topic>", "--name <name>", "--overwrite"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << "\n" << run.out;
    run = quillbox({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Quillbox 1.0\n");
}
