// The phrase bottles: layout of the rows, what picks, shots, explosions and
// penalties do to the cells, the order of the events, and what is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundTestKit.hpp"
#include "round/BottlesClass.hpp"

using namespace sagerun;
using namespace sagerun::roundtest;

namespace {

class LogSFX : public TSFXPlayer {
public:
    explicit LogSFX(std::vector<std::string>& log) : log_(log) {}
    void PlaySound(const std::string& name) override { log_.push_back("sound " + name); }

private:
    std::vector<std::string>& log_;
};

class BottlesTest : public testing::Test {
protected:
    void SetUp() override {
        // The shelf as the main form places it in the ordinary bar.
        stage.Shelf = TShelf{190, 55, 118, 21};
        bottles.SetStage(stage);
        bottles.Height = 50;
        bottles.SFXPlayer = &sfx;
        bottles.OnWordGuessed = [this](TBottles&) { log.push_back("word"); };
        bottles.OnWrongGuess = [this](TBottles&) { log.push_back("wrong"); };
        bottles.OnCorrectGuess = [this](TBottles&, bool all) {
            log.push_back(std::string("correct ") + (all ? "1" : "0"));
        };
        bottles.OnOneBottleBreaks = [this](TBottles&, int pos, int row) {
            log.push_back("break " + std::to_string(row) + "/" + std::to_string(pos));
        };
        bottles.OnKeyboardUpdate = [this](TBottles&, char c) {
            log.push_back(std::string("kbd ") + c);
        };
        bottles.OnNewKeyboardDisabledKeys = [this](TBottles&, const std::string& keys) {
            log.push_back("disabled:" + keys);
        };
        bottles.OnDropOneBottle = [this](TBottles&, int row, int pos, int kind) {
            log.push_back("drop " + std::to_string(row) + "/" + std::to_string(pos) + " kind " +
                          std::to_string(kind));
        };
        bottles.OnStarAcquired = [this](TBottles&, SDL_Point p, TItemIconKind kind) {
            log.push_back("star " + std::to_string(p.x) + "," + std::to_string(p.y) + " kind " +
                          std::to_string(int(kind)));
        };
    }

    void Assign(const std::string& up, const std::string& bottom) {
        bottles.SetAssignedWordUp(up);
        bottles.SetAssignedWordBottom(bottom);
    }

    // One character per cell: '.' empty, 'S' standing, 's' shown.
    std::string Row(int row) const {
        std::string s;
        for (int p = 1; p <= TBottles::kCells; ++p)
            s += ".Ss"[bottles.StateAt(row, p)];
        return s;
    }

    // Centre of the hit area of a cell.
    SDL_Point Spot(int row, int pos) const {
        const TShelf& shelf = bottles.Shelf();
        return {shelf.BottlesX + pos * shelf.BottlesGap + shelf.BottlesGap / 2,
                shelf.RowY(row) + bottles.Height / 2};
    }

    RandomSource random{12345};
    TStage stage;
    TBottles bottles{random};
    std::vector<std::string> log;
    LogSFX sfx{log};
};

using Log = std::vector<std::string>;

// ---- layout ---------------------------------------------------------

struct LayoutCase {
    const char* up;
    const char* bottom;
    const char* row1;
    const char* row2;
    int letters;
};

TEST_F(BottlesTest, LaysOutLettersShownSignsAndGaps) {
    const LayoutCase cases[] = {
        {"DON'T-STOP", "", "SSSsSsSSSS......", "................", 8},
        {"rock'n roll", "", "SSSSsS.SSSS.....", "................", 9},
        {"A1 B?C", "HI-YA", "S..S.S..........", "SSsSS...........", 7},
        {"#A", "", ".S..............", "................", 1},
        // A row longer than the shelf is cut to its 16 cells.
        {"ABCDEFGHIJKLMNOPQRS", "TUVWXYZABCDEFGHIJK", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", 32},
        {"", "", "................", "................", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.up) + " / " + c.bottom);
        Assign(c.up, c.bottom);
        EXPECT_EQ(Row(1), c.row1);
        EXPECT_EQ(Row(2), c.row2);
        EXPECT_EQ(bottles.LetterCount(), c.letters);
        EXPECT_LE(bottles.AssignedWordUp().size(), 16u);
        EXPECT_LE(bottles.AssignedWordBottom().size(), 16u);
    }
}

TEST_F(BottlesTest, RowsAreStoredUpperCasedAndKindsFollowTheRow) {
    Assign("rock'n roll", "ab");
    EXPECT_EQ(bottles.AssignedWordUp(), "ROCK'N ROLL");
    EXPECT_EQ(bottles.BottleKindAt(1, 3), 1);  // every cell is kind 1 until the kinds are set
    bottles.SetUpBottlesKind(4);
    bottles.SetBottomBottlesKind(6);
    EXPECT_EQ(bottles.BottleKindAt(1, 16), 4);
    EXPECT_EQ(bottles.BottleKindAt(2, 1), 6);
    EXPECT_EQ(bottles.BottleKindAt(3, 1), 1);
    EXPECT_EQ(bottles.CharAt(1, 5), '\'');
    EXPECT_EQ(bottles.CharAt(1, 12), ' ');  // beyond the row's end
    EXPECT_EQ(bottles.CharAt(3, 1), ' ');
}

// ---- picks ----------------------------------------------------------

struct PickCase {
    const char* up;
    const char* bottom;
    const char* before;  // letters picked first, events not checked
    char pick;
    Log events;
};

TEST_F(BottlesTest, PicksRaiseTheirEventsInOrder) {
    const PickCase cases[] = {
        {"BANANA", "", "", 'A',
         {"break 1/2", "break 1/4", "break 1/6", "sound BottleBreak", "kbd A", "correct 0"}},
        {"ABBA", "CAB", "", 'B',
         {"break 1/2", "break 1/3", "break 2/3", "sound BottleBreak", "kbd B", "correct 0"}},
        {"DON'T-STOP", "", "", 'T', {"break 1/5", "break 1/8", "sound BottleBreak", "kbd T",
                                     "correct 0"}},
        // The winning pick: the word is guessed before the correct guess.
        {"AB", "BA", "A", 'B',
         {"break 1/2", "break 2/1", "sound BottleBreak", "kbd B", "word", "correct 1"}},
        // A letter whose bottles are all broken already: neither right nor wrong.
        {"AB", "A", "A", 'A', {"kbd A"}},
        {"AB", "", "", '#', {"kbd #", "wrong"}},
        {"AB", "", "", 'Z', {"kbd Z", "wrong"}},
        {"AB", "", "", 'a', {"kbd a", "wrong"}},
        {"AB", "", "", '1', {}},
        {"A-B", "", "", '-', {}},
        {"A'B", "", "", '\'', {}},
        // The 17th character was cut off: it is not in the phrase.
        {"ABCDEFGHIJKLMNOPQ", "", "", 'Q', {"kbd Q", "wrong"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.up) + " / " + c.bottom + " pick " + c.pick);
        Assign(c.up, c.bottom);
        for (const char* p = c.before; *p; ++p) bottles.GuessLetter(*p);
        log.clear();
        bottles.GuessLetter(c.pick);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(BottlesTest, MatchingWalksBothRowsAndOnlyStandingCellsBreak) {
    Assign("ABCA", "XAYA");
    bottles.GuessLetter('A');
    EXPECT_EQ(Row(1), "sSSs............");
    EXPECT_EQ(Row(2), "SsSs............");
    EXPECT_TRUE(bottles.BreakingAt(1, 1));
    EXPECT_TRUE(bottles.BreakingAt(2, 4));
    EXPECT_FALSE(bottles.BreakingAt(1, 2));
    EXPECT_EQ(bottles.StandingLetters(), "BCXY");
    EXPECT_EQ(bottles.StandingCount(), 4);
    EXPECT_FALSE(bottles.HasStandingLetter('A'));
    EXPECT_TRUE(bottles.HasStandingLetter('Y'));
}

// ---- shots ----------------------------------------------------------

struct ShotCase {
    const char* name;
    SDL_Point at;
    Log events;
};

TEST_F(BottlesTest, AGunShotBreaksTheBottleUnderThePoint) {
    const ShotCase cases[] = {
        {"row 1, cell 1", {216, 60}, {"break 1/1", "sound BottleBreak", "kbd A", "disabled:A"}},
        {"row 2, cell 1", {216, 118}, {"break 2/1", "sound BottleBreak", "disabled:"}},
        {"edge of the band", {216, 105}, {"break 1/1", "sound BottleBreak", "kbd A", "disabled:A"}},
        {"empty cell", {298, 60}, {"disabled:"}},
        {"between the rows", {216, 110}, {}},
        {"left of cell 1", {205, 60}, {}},
        {"left of the shelf", {150, 60}, {}},
        {"right of cell 16", {190 + 21 * 17 + 2, 60}, {}},
        {"above row 1", {216, 54}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assign("AB", "CDC");
        log.clear();
        bottles.ShootAt(c.at);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(BottlesTest, ShotsNeverJudgeAGuessButReportTheSolvedPhrase) {
    Assign("A", "");
    bottles.ShootAt(Spot(1, 1));
    EXPECT_EQ(log, (Log{"break 1/1", "sound BottleBreak", "kbd A", "disabled:A", "word"}));
    log.clear();
    bottles.ShootAt(Spot(1, 1));  // an already broken bottle
    EXPECT_EQ(log, (Log{"disabled:A", "word"}));
}

TEST_F(BottlesTest, ASpreadNearTheLeftEdgeShootsOnlyCellsOnTheShelf) {
    Assign("ABCDEFGHIJKLMNOP", "");
    bottles.ShootSpread(Spot(1, 1));
    EXPECT_EQ(Row(1), "sssSSSSSSSSSSSSS");
    Log breaks;
    for (const auto& e : log)
        if (e.rfind("break", 0) == 0) breaks.push_back(e);
    EXPECT_EQ(breaks, (Log{"break 1/1", "break 1/2", "break 1/3"}));

    Assign("ABCDEFGHIJKLMNOP", "");
    log.clear();
    bottles.ShootSpread(Spot(1, 8));
    EXPECT_EQ(Row(1), "SSSSSsssssSSSSSS");
    breaks.clear();
    for (const auto& e : log)
        if (e.rfind("break", 0) == 0) breaks.push_back(e);
    EXPECT_EQ(breaks, (Log{"break 1/8", "break 1/7", "break 1/6", "break 1/9", "break 1/10"}));
}

struct BlastCase {
    const char* name;
    SDL_Point at;
    const char* row1;
    const char* row2;
};

TEST_F(BottlesTest, AnExplosionBreaksTheRowsItsHeightReaches) {
    const int x8 = 190 + 21 * 8 + 5;  // over cell 8
    const BlastCase cases[] = {
        {"just above row 1", {x8, 40}, "SSSsssssssssSSSS", "SSSSSSSSSSSSSSSS"},
        {"between the rows", {x8, 100}, "SSSsssssssssSSSS", "SSSsssssssssSSSS"},
        {"just below row 2", {x8, 180}, "SSSSSSSSSSSSSSSS", "SSSsssssssssSSSS"},
        {"far above", {x8, 20}, "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS"},
        {"far below", {x8, 213}, "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS"},
        {"left end of the shelf", {190, 100}, "ssssSSSSSSSSSSSS", "ssssSSSSSSSSSSSS"},
        {"right end of the shelf", {190 + 21 * 20, 100}, "SSSSSSSSSSSSSSSs", "SSSSSSSSSSSSSSSs"},
        {"right of the shelf", {190 + 21 * 21, 100}, "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assign("ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP");
        log.clear();
        bottles.ExplodeAt(c.at);
        EXPECT_EQ(Row(1), c.row1);
        EXPECT_EQ(Row(2), c.row2);
        for (const auto& e : log) EXPECT_NE(e.rfind("sound", 0), 0u) << "the explosion has its own sound";
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("disabled:", 0), 0u);
    }
}

TEST_F(BottlesTest, DisabledKeysListLettersUncoveredWithoutAPick) {
    Assign("EVE", "BEE");
    bottles.ExplodeAt({190 + 21 * 2 + 5, 100});  // cells 1..6 of both rows
    EXPECT_EQ(bottles.DisabledKeys(), "BEV");
    EXPECT_NE(std::find(log.begin(), log.end(), "disabled:BEV"), log.end());
}

// ---- penalties and execution --------------------------------------------

TEST_F(BottlesTest, DroppingAllBottlesReportsEachWithItsRowAndKind) {
    Assign("AB", "CD");
    bottles.SetUpBottlesKind(3);
    bottles.SetBottomBottlesKind(5);
    bottles.GuessLetter('B');
    log.clear();
    bottles.DropAllBottles();
    EXPECT_EQ(log, (Log{"drop 1/1 kind 3", "drop 2/1 kind 5", "drop 2/2 kind 5", "disabled:ABCD"}));
    EXPECT_TRUE(bottles.AllRevealed());
    EXPECT_FALSE(bottles.BreakingAt(2, 1));
}

TEST_F(BottlesTest, DroppingRandomBottlesLeavesTheLettersToKeep) {
    std::vector<int> drops;  // row * 100 + position
    bottles.OnDropOneBottle = [&](TBottles& b, int row, int pos, int) {
        EXPECT_EQ(b.StateAt(row, pos), TBottles::csShown);
        EXPECT_FALSE(b.BreakingAt(row, pos));
        drops.push_back(row * 100 + pos);
    };
    Assign("ABCDEFGHIJKL", "MNOPQRSTUVWX");  // 24 letters
    bottles.DropRandomBottles(20);
    EXPECT_EQ(bottles.StandingCount(), 20);
    EXPECT_EQ(drops.size(), 4u);
    EXPECT_TRUE(std::is_sorted(drops.begin(), drops.end()));  // row 1 first, ascending
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind("disabled:", 0), 0u);

    Assign("ABCDEFGHIJ", "KLMNOPQRST");  // 20 letters
    log.clear();
    bottles.DropRandomBottles(20);
    EXPECT_EQ(bottles.StandingCount(), 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(BottlesTest, ExecutionShotsBreakBottlesWithoutSolvingThePhrase) {
    Assign("ABC", "DE");
    bottles.BreakRandomBottle();
    EXPECT_EQ(bottles.StandingCount(), 4);
    bottles.BreakAllBottles();
    EXPECT_TRUE(bottles.AllRevealed());
    for (const auto& e : log) EXPECT_NE(e, "word");
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound BottleBreak"), 5);
    log.clear();
    bottles.BreakRandomBottle();  // nothing left to break
    EXPECT_TRUE(log.empty());
}

// ---- stars ----------------------------------------------------------

TEST_F(BottlesTest, AStarIsAcquiredWhenItsBottleIsUncovered) {
    Assign("A", "");
    bottles.PlaceStar(TItemIconKind::ikShotGun);
    EXPECT_TRUE(bottles.StarAt(1, 1));
    bottles.GuessLetter('A');
    // Cell 1 of row 1 has its corner at (210, 55); the star hangs at (+7, +10).
    EXPECT_EQ(log, (Log{"break 1/1", "star 217,65 kind 2", "sound BottleBreak", "kbd A", "word",
                        "correct 1"}));
    EXPECT_FALSE(bottles.StarAt(1, 1));
}

TEST_F(BottlesTest, PlacingAStarOfNoKindDoesNothing) {
    Assign("AB", "");
    bottles.PlaceStar(TItemIconKind::ikNone);
    EXPECT_FALSE(bottles.StarAt(1, 1) || bottles.StarAt(1, 2));
    EXPECT_EQ(bottles.StarItemKind(), TItemIconKind::ikNone);
}

// ---- one-way cell states --------------------------------------------------

TEST_F(BottlesTest, CellStatesOnlyMoveForward) {
    bottles.OnWordGuessed = nullptr;
    for (int seed = 1; seed <= 40; ++seed) {
        RandomSource ops(seed);
        Assign("HANG 'EM-HIGH", "WILD WEST TOWN");
        std::string before1 = Row(1), before2 = Row(2);
        for (int n = 0; n < 12; ++n) {
            switch (ops.RandInt(7)) {
                case 0: bottles.GuessLetter(char('A' + ops.RandInt(26))); break;
                case 1: bottles.ShootAt({190 + ops.RandInt(400), 40 + ops.RandInt(160)}); break;
                case 2: bottles.ShootSpread({190 + ops.RandInt(400), 40 + ops.RandInt(160)}); break;
                case 3: bottles.ExplodeAt({150 + ops.RandInt(450), ops.RandInt(230)}); break;
                case 4: bottles.BreakRandomBottle(); break;
                case 5: bottles.DropRandomBottles(ops.RandInt(20)); break;
                case 6: bottles.PlaceStar(TItemIconKind::ikGun); break;
            }
            const std::string now1 = Row(1), now2 = Row(2);
            for (int i = 0; i < 16; ++i) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " cell " + std::to_string(i + 1));
                for (const auto& [was, is] : {std::pair<char, char>{before1[i], now1[i]},
                                              std::pair<char, char>{before2[i], now2[i]}}) {
                    if (was == '.') {
                        EXPECT_EQ(is, '.');
                    }
                    if (was == 's') {
                        EXPECT_EQ(is, 's');
                    }
                }
            }
            before1 = now1;
            before2 = now2;
        }
        bottles.DropAllBottles();
        EXPECT_TRUE(bottles.AllRevealed());
    }
}

// ---- queries ----------------------------------------------------------

TEST_F(BottlesTest, ShownRatioCountsSignsAsShown) {
    Assign("ROCK'N ROLL", "");
    EXPECT_DOUBLE_EQ(bottles.ShownRatio(), 1.0 / 9.0);
    bottles.GuessLetter('R');
    EXPECT_DOUBLE_EQ(bottles.ShownRatio(), 3.0 / 9.0);
    Assign("", "'-'");
    EXPECT_EQ(bottles.LetterCount(), 0);
    EXPECT_DOUBLE_EQ(bottles.ShownRatio(), 1.0);
    EXPECT_TRUE(bottles.AllRevealed());
    EXPECT_FALSE(bottles.RowHasStanding(1));
}

struct DirectionCase {
    const char* up;
    char letter;
    int variant;
    int direction;
};

TEST_F(BottlesTest, ShotDirectionFollowsWhereTheLetterStands) {
    const DirectionCase cases[] = {
        {"A", 'A', 0, 0},
        {"       A", 'A', 0, 1},            // index 7: middle
        {"          A", 'A', 0, 2},         // index 10: right
        {"AA     A", 'A', 0, 0},            // more left than middle
        {"A      AA", 'A', 0, 1},           // as many or more in the middle
        {"       A  AA", 'A', 0, 2},        // fewer middle than right
        {"       AA AA", 'A', 0, 1},
        {"A         A", 'A', 0, 1},         // left and right
        {"A", 'B', 0, 1},                   // no standing cell
        {"A", '?', 0, 1},
        {"         A", 'A', 1, 0},          // index 9: left in variant 1
        {"          A", 'A', 1, 1},         // index 10: middle in variant 1
        {"              A", 'A', 1, 2},     // index 14
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.up + "' variant " + std::to_string(c.variant));
        Assign(c.up, "");
        EXPECT_EQ(bottles.ShotDirection(c.letter, c.variant), c.direction);
    }
    Assign("", "A");  // cells of the bottom row count alike
    EXPECT_EQ(bottles.ShotDirection('A', 0), 0);
    Assign("", "           A");
    EXPECT_EQ(bottles.ShotDirection('A', 0), 2);
}

// ---- drawing ----------------------------------------------------------

class BottlesDrawing : public BottlesTest {
protected:
    void SetUp() override {
        BottlesTest::SetUp();
        SDL_Init(SDL_INIT_VIDEO);
        art = MakeCatalogue({{"Bottle", 42}, {"Letter", 29}, {"BottleStar", 7}});
        bottles.DXDraw = &surface;
        bottles.DXImageList = art.get();
    }
    void Frame() {
        bottles.DrawLetters();
        bottles.Draw();
    }
    Drawn AtCell(int row, int pos) const {
        const SDL_Point c = bottles.CellCorner(row, pos);
        return DrawnAt(surface, c.x + 1, c.y + 1);
    }
    BackSurface surface{""};
    std::unique_ptr<ImageList> art;
};

TEST_F(BottlesDrawing, StandingBottlesLettersAndSigns) {
    Assign("A'-B", "C");
    bottles.SetUpBottlesKind(2);
    bottles.SetBottomBottlesKind(6);
    Frame();
    EXPECT_EQ(AtCell(1, 1), (Drawn{1, 7}));   // kind 2 standing
    EXPECT_EQ(AtCell(1, 2), (Drawn{2, 27}));  // apostrophe
    EXPECT_EQ(AtCell(1, 3), (Drawn{2, 28}));  // hyphen
    EXPECT_EQ(AtCell(2, 1), (Drawn{1, 35}));  // kind 6 standing
    EXPECT_EQ(AtCell(1, 5), Drawn{});         // beyond the row
}

TEST_F(BottlesDrawing, ABreakingBottlePlaysSixFramesOverItsLetter) {
    Assign("AB", "");
    bottles.SetUpBottlesKind(3);
    bottles.GuessLetter('B');
    std::vector<Drawn> seen;
    for (int i = 0; i < 8; ++i) {
        Clear(surface);
        Frame();
        seen.push_back(AtCell(1, 2));
    }
    const std::vector<Drawn> expected = {{1, 15}, {1, 16}, {1, 17}, {1, 18}, {1, 19},
                                         {1, 20}, {2, 1},  {2, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(bottles.BreakingAt(1, 2));
}

TEST_F(BottlesDrawing, TheStarTwinklesOverItsBottle) {
    Assign("A", "");
    bottles.PlaceStar(TItemIconKind::ikGun);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        Frame();
        const SDL_Point c = bottles.CellCorner(1, 1);
        frames.push_back(DrawnAt(surface, c.x + 7, c.y + 10).frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 0}));
}

TEST_F(BottlesDrawing, NothingIsDrawnOrAdvancedWhileHidden) {
    Assign("AB", "");
    bottles.GuessLetter('A');
    bottles.Visible = false;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(AtCell(1, 1), Drawn{});
    EXPECT_EQ(AtCell(1, 2), Drawn{});
    EXPECT_TRUE(bottles.BreakingAt(1, 1));
    bottles.Visible = true;
    Frame();
    EXPECT_EQ(AtCell(1, 1), (Drawn{1, 1}));
}

}  // namespace
