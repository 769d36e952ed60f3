// The hall of fame: the 2080-byte tables, their defaults and the one rule
// that records a result.

#include <gtest/gtest.h>

#include "RecordTestKit.hpp"
#include "records/HighScoresClass.hpp"

using namespace sagerun;
using namespace records_test;

namespace {

// Tests the score tables in layers: their bytes, the files a fresh folder gets, and the recording
// of results. Judge turns a name and score into a claim with Qualifies and Place, and Record puts
// that claim into the table and on disk; RecordScore takes the name and score directly. The hall
// of fame tests call LoadTables on an empty folder first, so the places they expect are counted
// from the default scores.
std::vector<std::string> names(const THighScoreTable& t) {
    std::vector<std::string> v;
    for (const auto& e : t) v.push_back(e.Name);
    return v;
}

std::vector<int> scores(const THighScoreTable& t) {
    std::vector<int> v;
    for (const auto& e : t) v.push_back(e.Score);
    return v;
}

struct Tables {
    // Declared before hof, so it is destroyed after the tables whose paths lead into it.
    TestFolder dir;
    THighScores hof;
    Tables() {
        hof.CareerModeFileName = dir / "Career.hsd";
        hof.SinglePlayerModeFileName = dir / "1Player.hsd";
        hof.VsCompModeFileName = dir / "VsComp.hsd";
    }
};

}  // namespace

TEST(HighScoreRecord, FieldsSitAtTheirOffsets) {
    THighScoreTable t = defaultHighScoreTable(hfCareer);
    t[0] = {std::string(12, 'W'), 2147483647};
    t[7] = {"", 0};
    // Eight names of 256 bytes fill 0 to 2047 and eight 4-byte scores follow, 2048 + 32 = 2080.
    // Names and scores are thus stored apart, not entry by entry.
    const auto bytes = encodeHighScoreTable(t);
    ASSERT_EQ(bytes.size(), 2080u);
    EXPECT_EQ(bytes[0], 12);
    EXPECT_EQ(bytes[13], 0);
    EXPECT_EQ(bytes[256], 9);
    EXPECT_EQ(std::string(bytes.begin() + 257, bytes.begin() + 266), "ANONYMOUS");
    EXPECT_EQ(bytes[7 * 256], 0);
    EXPECT_EQ((std::vector<int>(bytes.begin() + 2048, bytes.begin() + 2056)),
              (std::vector<int>{0xff, 0xff, 0xff, 0x7f, 0x70, 0x17, 0, 0}));  // 2147483647, 6000
    const HighScoreDecode back = decodeHighScoreTable(bytes);
    EXPECT_EQ(back.Fault, "");
    EXPECT_EQ(back.Table, t);
}

TEST(HighScoreRecord, DecodingTable) {
    // Encodes the edited table. The faulty cases rely on encodeHighScoreTable writing bad names,
    // negative scores and a wrong order just as it gets them, unlike encodeGameSave, which
    // corrects values.
    auto table = [](auto&& edit) {
        THighScoreTable t = defaultHighScoreTable(hfSinglePlayer);
        edit(t);
        const auto b = encodeHighScoreTable(t);
        return std::vector<std::uint8_t>(b.begin(), b.end());
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool faulty;
    };
    std::vector<std::uint8_t> longName = table([](THighScoreTable&) {});
    longName[0] = 255;  // a full 255-character name of 'A's would still be no player name
    std::fill(longName.begin() + 1, longName.begin() + 256, 'A');
    // Scores may repeat but never rise further down. With the single player defaults, 5000 in t[5]
    // stands below the 800 of t[4] and is a fault, while two cleared entries at the end hold 0 and
    // keep the order.
    const std::vector<Case> cases = {
        {"defaults", table([](THighScoreTable&) {}), false},
        {"equal scores", table([](THighScoreTable& t) { t[3].Score = t[2].Score; }), false},
        {"empty entries at the end", table([](THighScoreTable& t) { t[6] = t[7] = {}; }), false},
        {"zero scores", table([](THighScoreTable& t) { for (auto& e : t) e.Score = 0; }), false},
        {"255 characters", longName, true},
        {"lower case", table([](THighScoreTable& t) { t[2].Name = "pat"; }), true},
        {"a path", table([](THighScoreTable& t) { t[2].Name = "../PAT"; }), true},
        {"negative", table([](THighScoreTable& t) { t[7].Score = -1; }), true},
        {"out of order", table([](THighScoreTable& t) { t[5].Score = 5000; }), true},
        {"short", std::vector<std::uint8_t>(2079, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!decodeHighScoreTable(c.bytes).Fault.empty(), c.faulty) << c.what;
}

TEST(HallOfFame, AFreshInstallationWritesTheDefaultTables) {
    Tables t;
    EXPECT_TRUE(t.hof.LoadTables().Quiet());
    EXPECT_EQ(scores(t.hof.Table(hfCareer)), (std::vector<int>{7000, 6000, 5000, 4000, 3000, 2000, 1000, 500}));
    EXPECT_EQ(scores(t.hof.Table(hfSinglePlayer)), (std::vector<int>{2000, 1750, 1500, 1000, 800, 500, 300, 200}));
    EXPECT_EQ(scores(t.hof.Table(hfVersusComputer)), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(names(t.hof.Table(hfVersusComputer)), std::vector<std::string>(8, "ANONYMOUS"));
    for (const char* f : {"Career.hsd", "1Player.hsd", "VsComp.hsd"})
        EXPECT_EQ(std::filesystem::file_size(t.dir / f), 2080u) << f;
    // Rows count from 1, while the table array counts from 0. The versus table shows wins, the
    // career table money.
    EXPECT_EQ(t.hof.RowText(hfCareer, 1), "1. ANONYMOUS - $7000");
    EXPECT_EQ(t.hof.RowText(hfVersusComputer, 3), "3. ANONYMOUS - 7 wins");
}

TEST(HallOfFame, RecordingFollowsTheRule) {
    Tables t;
    t.hof.LoadTables();
    // The steps build on each other: each is judged against the table the one before left behind,
    // so their order matters.
    struct Step {
        const char* name;
        int score;
        int place;  // 0: the table stays as it was
        std::vector<int> after;
    };
    // 4500 takes place 4 and pushes the 500 off the end. When PAT then reaches 6500, his 4500 is
    // removed first, so nobody else drops out. For a name held several times the lowest entry
    // goes: 6800 for ANONYMOUS replaces the 2000, and ANN keeps the last place with 1001.
    const Step steps[] = {
        {"pat", 4500, 4, {7000, 6000, 5000, 4500, 4000, 3000, 2000, 1000}},
        {"PAT", 4200, 0, {7000, 6000, 5000, 4500, 4000, 3000, 2000, 1000}},  // keeps his best
        {"Pat", 6500, 2, {7000, 6500, 6000, 5000, 4000, 3000, 2000, 1000}},  // moves up
        {"ANN", 1000, 0, {7000, 6500, 6000, 5000, 4000, 3000, 2000, 1000}},  // equal: older first
        {"ANN", 1001, 8, {7000, 6500, 6000, 5000, 4000, 3000, 2000, 1001}},
        // ANONYMOUS is a name like any other: the last ANONYMOUS entry moves.
        {"anonymous", 6800, 2, {7000, 6800, 6500, 6000, 5000, 4000, 3000, 1001}},
    };
    for (const Step& s : steps) {
        const TScoreClaim claim = t.hof.Judge(hfCareer, s.name, s.score);
        EXPECT_EQ(claim.Place, s.place) << s.name << " " << s.score;
        EXPECT_EQ(claim.Qualifies, s.place > 0) << s.name << " " << s.score;
        // Recording a claim that does not qualify is no error and leaves the table alone, so
        // callers need no check of their own.
        EXPECT_TRUE(t.hof.Record(claim).Quiet());
        EXPECT_EQ(scores(t.hof.Table(hfCareer)), s.after) << s.name << " " << s.score;
    }
    EXPECT_EQ(names(t.hof.Table(hfCareer)),
              (std::vector<std::string>{"ANONYMOUS", "ANONYMOUS", "PAT", "ANONYMOUS", "ANONYMOUS",
                                        "ANONYMOUS", "ANONYMOUS", "ANN"}));
    EXPECT_EQ(t.hof.RowText(hfCareer, 3), "3. PAT - $6500");
    // On disk at once.
    THighScores again;
    again.CareerModeFileName = t.dir / "Career.hsd";
    again.SinglePlayerModeFileName = t.dir / "1Player.hsd";
    again.VsCompModeFileName = t.dir / "VsComp.hsd";
    EXPECT_TRUE(again.LoadTables().Quiet());
    EXPECT_EQ(again.Table(hfCareer), t.hof.Table(hfCareer));
}

TEST(HallOfFame, OneJudgementForTheSignAndTheRecording) {
    Tables t;
    t.hof.LoadTables();
    // 500 does not beat the last 500; 501 enters at place 8.
    EXPECT_FALSE(t.hof.Judge(hfCareer, "PAT", 500).Qualifies);
    EXPECT_EQ(t.hof.Judge(hfCareer, "PAT", 501).Place, 8);
    // A player whose own entry is better gets no sign, although the plain
    // rule sees a lower score in the table.
    t.hof.RecordScore(hfSinglePlayer, "PAT", 1600);
    // Qualifies gets no name, so it sees only that 900 beats the 800 in the table. Judge knows
    // that PAT already has 1600.
    EXPECT_TRUE(t.hof.Qualifies(hfSinglePlayer, 900));
    const TScoreClaim claim = t.hof.Judge(hfSinglePlayer, "PAT", 900);
    EXPECT_FALSE(claim.Qualifies);
    // A result entering at the last place: judged once, it stays a qualifier
    // after recording, whatever the table looks like then.
    const TScoreClaim last = t.hof.Judge(hfCareer, "BOB", 600);
    ASSERT_TRUE(last.Qualifies);
    t.hof.Record(last);
    // BOB's own 600 is now the last score, and an equal score does not qualify. Asking again after
    // recording would give the wrong answer, so the claim has to be kept.
    EXPECT_FALSE(t.hof.Qualifies(hfCareer, 600));
    EXPECT_TRUE(last.Qualifies);
    EXPECT_EQ(t.hof.Entry(hfCareer, 8).Name, "BOB");
}

TEST(HallOfFame, NamesThatAreNoKeysAreNeverRecorded) {
    Tables t;
    t.hof.LoadTables();
    // 99999 would beat the 7000 at the top, so only the name can be the reason for turning it
    // down.
    for (const char* bad : {"", "   ", "../X", "A\nB"}) {
        EXPECT_FALSE(t.hof.Judge(hfCareer, bad, 99999).Qualifies) << bad;
        t.hof.RecordScore(hfCareer, bad, 99999);
    }
    EXPECT_EQ(t.hof.Table(hfCareer), defaultHighScoreTable(hfCareer));
}
