// The topic compiler (tools/topicc.py) against the C++ reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "TestFolder.hpp"
#include "TopicFile.hpp"

using namespace sagerun;
using topics_test::readBytes;
using topics_test::TestFolder;
using topics_test::writeBytes;

namespace {

// Runs the topic compiler as a separate process and holds its results against the C++ library, so
// that both keep to one file format. The helpers build a quoted shell command, capture its output
// and status, and read a source again on their own to work out the expected rows. The tests then
// cover compiling, rejected sources, installing over a file that the game has marked, and the
// random list. Apart from one real source, the input is written into a TestFolder by the test
// itself.
std::string shellQuote(const std::string& s) {
    std::string q = "'";
    // Inside single quotes the shell takes every character as it is, except the quote itself. That
    // one closes the string, adds an escaped quote and opens it again: O'NEIL becomes 'O'\''NEIL'.
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Run {
    int status;
    std::string output;
};

// Collects the output until the pipe closes and only then calls pclose, which waits for the
// process. The status is the raw value from pclose, not an exit code, so callers compare it with 0
// only. It stays -1 if the pipe could not be opened.
Run topicc(const std::vector<std::string>& args) {
    std::string cmd = shellQuote(TOPICS_TEST_PYTHON) + " " + shellQuote(TOPICS_TEST_TOPICC);
    for (const auto& a : args) cmd += " " + shellQuote(a);
    // popen reads standard output alone; the redirection brings error messages into the same text.
    cmd += " 2>&1";
    Run r{-1, {}};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    r.status = ::pclose(p);
    return r;
}

// The rows of a source as the compiler reads them: comments and blank lines
// skipped, '|' separating the rows, spaces around a row ignored.
std::vector<std::pair<std::string, std::string>> sourceRows(const std::filesystem::path& src) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(src);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes the line feed but leaves the carriage return of a CRLF source.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string s = stripRow(line);
        // The empty test must come first, because s[0] is then known to be a real character.
        if (s.empty() || s[0] == '#') continue;
        auto bar = s.find('|');
        // Both halves are stripped again, as spaces may stand beside the bar. "|ABCD" gives an
        // empty upper row and "ABCD" below; a line without a bar gives an empty lower row.
        if (bar == std::string::npos) rows.emplace_back(stripRow(s), "");
        else rows.emplace_back(stripRow(s.substr(0, bar)), stripRow(s.substr(bar + 1)));
    }
    return rows;
}

void expectCompiledLikeTheLibrary(const std::filesystem::path& src, const std::filesystem::path& out) {
    auto rows = sourceRows(src);
    TWordEntries e = readTopicFile(out);
    // A different count ends this helper here, before rows are compared against the wrong entries.
    // It does not end the calling test.
    ASSERT_EQ(phraseCount(e), static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(e[k].UpWord, centreRow(rows[k].first)) << "phrase " << k + 1;
        EXPECT_EQ(e[k].LowWord, centreRow(rows[k].second)) << "phrase " << k + 1;
        EXPECT_FALSE(e[k].Used);
    }
    // The same bytes as our own writer (zero bytes after every row).
    auto bytes = encodeWordEntries(e);
    // Decoding hides whatever follows a row's text, so the rows could match while the files
    // differ. Encoding the decoded entries again and comparing all bytes catches that.
    EXPECT_EQ(readBytes(out), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

// The source mixes CRLF and LF endings, odd and even lengths, empty halves, and rows that begin or
// end with apostrophes or hyphens. An odd length shows the rounding: ABCDE leaves 16 - 5 = 11 free
// places, so 5 spaces go in front.
TEST(TopicCompiler, CentresExactlyLikeTheLibrary) {
    TestFolder dir;
    writeBytes(dir / "Tricky.txt",
               "# centring cases\r\n"
               "\r\n"
               "ABCD\r\n"
               "ABCDE\n"
               "O'NEIL\n"
               "ROCK 'N' ROLL\n"
               "ABCDEFGHIJKLMNOP\n"
               "ABCDEFGHIJKLMNO|P\n"
               "   SPACED   |   OUT  \n"
               "|ABCD\n"
               "ABCDX|\n"
               "'ABCD'\n"
               "-ABCD\n"
               "ABCD-|-EF-\n"
               "AB  CD\n"
               "A B C D|E\n");
    auto r = topicc({"compile", (dir / "Tricky.txt").string(), (dir / "Tricky.lsd").string()});
    ASSERT_EQ(r.status, 0) << r.output;
    expectCompiledLikeTheLibrary(dir / "Tricky.txt", dir / "Tricky.lsd");
}

TEST(TopicCompiler, CompilesARealSourceThatTheLibraryReads) {
    std::filesystem::path sources = TOPICS_TEST_SOURCES;
    std::filesystem::path src = sources / "DEFTOPIC" / "Countries in Europe.txt";
    if (!std::filesystem::exists(src)) {  // any installed source serves
        for (const auto& e : std::filesystem::recursive_directory_iterator(sources))
            if (e.path().extension() == ".txt") { src = e.path(); break; }
    }
    // Fails clearly if the fallback search found no .txt file either.
    ASSERT_TRUE(std::filesystem::exists(src));
    TestFolder dir;
    auto out = dir / (src.stem().string() + ".lsd");
    auto r = topicc({"compile", src.string(), out.string()});
    ASSERT_EQ(r.status, 0) << r.output;
    expectCompiledLikeTheLibrary(src, out);
    // Ten is the smallest number of phrases the compiler accepts, so a source that compiled must
    // reach it.
    EXPECT_GE(phraseCount(readTopicFile(out)), 10);
}

// The overlong rows have 17 characters, one more than fits. "AB|C" shows that the letter minimum
// applies to both rows together: 2 + 1 = 3 is still too few.
TEST(TopicCompiler, RejectsBadLinesWithFileLineAndReason) {
    struct {
        std::string line;
        const char* reason;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQ", "upper row too long"},
        {"ABCD|EFGHIJKLMNOPQRSTU", "lower row too long"},
        {"Abcd", "bad character"},
        {"AB.CD", "bad character"},
        {"ABC", "fewer than 4 letters"},
        {"AB|C", "fewer than 4 letters"},
        {"ABCD|EF|GH", "more than two rows"},
        {"PHRASE AAAA", "duplicate of line 1"},
    };
    // One source holding every bad line; each is reported with its line number.
    TestFolder dir;
    std::string text = "PHRASE AAAA\n# comment\n";
    for (const auto& c : cases) text += c.line + "\n";
    // Ten valid fillers, FILLER AAAA to FILLER JJJJ, keep the source above the minimum of 10
    // phrases, so no message about too few phrases joins the expected ones.
    for (int i = 0; i < 10; ++i) text += "FILLER " + std::string(4, static_cast<char>('A' + i)) + "\n";
    writeBytes(dir / "Bad Topic.txt", text);
    auto r = topicc({"compile", (dir / "Bad Topic.txt").string(), (dir / "Bad.lsd").string()});
    EXPECT_NE(r.status, 0);
    // One bad line is enough to hold back the whole output file.
    EXPECT_FALSE(std::filesystem::exists(dir / "Bad.lsd"));
    int number = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string prefix = "Bad Topic.txt:" + std::to_string(number++) + ": ";
        auto at = r.output.find(prefix);
        ASSERT_NE(at, std::string::npos) << r.output;
        // Cuts out the one message line, so a reason printed for another source line cannot
        // satisfy the check.
        std::string message = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // One line of output per bad line: no second message for the same line and no summary.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), static_cast<long>(std::size(cases)))
        << r.output;
}

TEST(TopicCompiler, RejectsTooManyAndTooFewPhrases) {
    TestFolder dir;
    std::string many;
    for (int k = 0; k < 501; ++k) {
        std::string w;
        // Writes k in base 26 with the lowest digit first, so the phrases all differ and no
        // duplicate error gets in the way. k = 0 gives AAAA, 1 gives BAAA, 26 gives ABAA and 500 =
        // 19 * 26 + 6 gives GTAA.
        for (int v = k, i = 0; i < 4; ++i, v /= 26) w += static_cast<char>('A' + v % 26);
        many += w + "\n";
    }
    writeBytes(dir / "Many.txt", many);
    auto r = topicc({"check", (dir / "Many.txt").string()});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("Many.txt:501: more than 500 phrases"), std::string::npos) << r.output;

    writeBytes(dir / "Few.txt", "ABCD\nEFGH\n");
    r = topicc({"check", (dir / "Few.txt").string()});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("fewer than 10 phrases"), std::string::npos) << r.output;
}

// The four installs share one output and one stamp file, so their order matters: first build,
// unchanged source, deleted output, changed source. The used mark on the fourth phrase tells
// whether the output was kept or built anew.
TEST(TopicCompiler, InstallKeepsUsageMarksUntilTheSourceChanges) {
    TestFolder dir;
    std::string text;
    for (int i = 0; i < 10; ++i) text += "PHRASE " + std::string(4, static_cast<char>('A' + i)) + "\n";
    writeBytes(dir / "T.txt", text);
    // The game folder does not exist yet; the install has to create it.
    auto out = dir / "game" / "T.lsd";
    auto stamp = dir / "stamps" / "T.stamp";
    std::vector<std::string> install{"install", (dir / "T.txt").string(), out.string(), "--stamp",
                                     stamp.string()};
    ASSERT_EQ(topicc(install).status, 0);

    TWordEntries marked = readTopicFile(out);
    marked[3].Used = true;  // the game marks a phrase
    // Stands in for the game, which stores its marks in the same file that the install wrote.
    writeTopicFile(out, marked);

    // Writing the same text renews the file time but not the contents, and that must not cost the
    // player the marks.
    writeBytes(dir / "T.txt", text);  // same source again (a touch)
    ASSERT_EQ(topicc(install).status, 0);
    EXPECT_TRUE(readTopicFile(out)[3].Used);

    std::filesystem::remove(out);  // a deleted file is built again
    ASSERT_EQ(topicc(install).status, 0);
    // The missing mark shows a fresh build, although the source had not changed since the last
    // install.
    EXPECT_FALSE(readTopicFile(out)[3].Used);
    // Puts the mark back; without it the next step could not tell a replaced file from a kept one.
    writeTopicFile(out, marked);

    writeBytes(dir / "T.txt", text + "NEW PHRASE\n");  // a changed source replaces the file
    ASSERT_EQ(topicc(install).status, 0);
    TWordEntries fresh = readTopicFile(out);
    EXPECT_FALSE(fresh[3].Used);
    // The ten first phrases and the added one.
    EXPECT_EQ(phraseCount(fresh), 11);
}

TEST(TopicCompiler, WritesTheDefaultRandomListOfAll64Topics) {
    TestFolder dir;
    auto out = dir / "SAVE" / "RandomAllList.dat";
    auto r = topicc({"randomlist", out.string()});
    ASSERT_EQ(r.status, 0) << r.output;
    auto lines = readRandomList(out);
    // Stops the test on a wrong count, as front and back need a list that is not empty.
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines.front(), "70's Songs");
    EXPECT_EQ(lines.back(), "Vegetables");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Songs of the Beatles"), lines.end());
    std::string bytes = readBytes(out);
    // Ten characters of name and two of line ending make the 12 bytes.
    EXPECT_EQ(bytes.substr(0, 12), "70's Songs\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // 64 line feeds and 64 carriage returns for 64 names leave no room for blank lines or bare
    // endings.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 64);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 64);
}

// Only two sources exist, so most names of the list are missing. With --require-all that is an
// error; without it the same gaps give a warning and status 0.
TEST(TopicCompiler, MissingSourcesAreReported) {
    TestFolder dir;
    std::filesystem::create_directories(dir / "DEFTOPIC");
    std::filesystem::create_directories(dir / "MISCTOPIC");
    writeBytes(dir / "DEFTOPIC" / "Songs of The Beatles.txt", "x");  // case does not matter
    writeBytes(dir / "DEFTOPIC" / "Birds.txt", "x");                 // wrong folder
    auto out = dir / "RandomAllList.dat";
    auto r = topicc({"randomlist", out.string(), "--sources", dir.path().string(), "--require-all"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("70's Songs"), std::string::npos);
    // The name must not be reported, since its file was found in spite of the capital T.
    EXPECT_EQ(r.output.find("Songs of the Beatles"), std::string::npos) << r.output;
    // A source in the wrong folder gets its own message, which names the right one.
    EXPECT_NE(r.output.find("'Birds' must be in MISCTOPIC/"), std::string::npos) << r.output;
    r = topicc({"randomlist", out.string(), "--sources", dir.path().string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("warning:"), std::string::npos);
}
