// The objects of the Last Bullet games on test sheets: how many letters the
// stamp keeps, the star board and its full event, the stars flying to the
// level display and its shaking number, the bullets falling out of the shot
// barrel, and the spent bullet leaving the row (every mode).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../round_effects/EffectsTestKit.hpp"
#include "modes/showdown/FallingBulletsClass.hpp"
#include "modes/showdown/LastBulletLevelClass.hpp"
#include "modes/showdown/LastBulletParamsClass.hpp"
#include "modes/showdown/LastBulletProgressClass.hpp"
#include "modes/showdown/LastBulletStarsClass.hpp"
#include "round/LaunchingBulletClass.hpp"

using namespace sagerun;
using namespace sagerun::effectstest;

// Each case resets the object and replays the wins, since the share kept follows the count of won
// rounds: 20 % up to three wins, 30 from the fourth, 40 from the seventh and 45 from the twelfth.
TEST(LastBulletParams, TheStampKeepsAShareOfTheLettersThatGrowsWithTheRoundsWon) {
    struct Case {
        int won;      // rounds won before the stamp
        int letters;  // letters of the phrase
        int kept;
    };
    // The share is rounded to the nearest whole letter, halves to even, and lifted to at least
    // one: 15 letters at 30 % are 4.5 and keep 4, 5 letters are 1.5 and keep 2, while 2 letters at
    // 20 % are 0.4 and still keep 1.
    const Case cases[] = {
        {0, 20, 4},  {3, 20, 4},  {4, 20, 6},  {7, 20, 8},   {12, 20, 9},  // 20 %, 30, 40, 45
        {12, 16, 7}, {0, 2, 1},   {0, 4, 1},   {12, 4, 2},   {12, 5, 2},   // at least one;
        {12, 6, 3},  {12, 7, 3},  {0, 7, 1},   {12, 9, 4},                 // short ones fewer
        {4, 15, 4},  {4, 5, 2},   {12, 10, 4}, {7, 11, 4},                 // halves to even
    };
    for (const Case& c : cases) {
        TLastBulletParams params;
        params.ResetParams();
        for (int i = 0; i < c.won; ++i) params.CountWonRound();
        EXPECT_EQ(params.LettersKept(c.letters), c.kept) << c.won << " won, " << c.letters;
    }
    TLastBulletParams params;
    std::vector<int> steps;
    for (int i = 0; i < 13; ++i) {
        // The step is read after the win is counted, so entry i of the list belongs to i + 1 wins;
        // the changes at entries 3, 6 and 11 are the 4th, 7th and 12th win.
        params.CountWonRound();
        steps.push_back(params.DifficultyStep());
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}));
    params.ResetParams();
    EXPECT_EQ(params.WonRounds(), 0);
    EXPECT_DOUBLE_EQ(params.KeepFraction(), 0.2);
}

namespace {

class BoardTest : public SurfaceTest {
   protected:
    void SetUp() override {
        // The drawing probes name a sheet by its place in this list, counted from 1: 1 is the
        // board, 2 the star, 3 the light, 4 the barrel icon and 5 the gun icon. Sheet 0 means
        // nothing was drawn there.
        images = MakeCatalogue({{"LastBulletProgressBG", 3, 26, 26},
                                {"LastBulletProgressStar", 3, 20, 20},
                                {"LastBulletProgressLight", 3, 26, 25},
                                {"LastBulletBarrelIcon", 1, 8, 8},
                                {"LastBulletGunIcon", 1, 8, 8}});
        board.DXDraw = &surface;
        board.DXImageList = images.get();
        board.SFXPlayer = &sfx;
        board.Left = 54;
        board.Top = 34;
        board.OnFull = [this](TLastBulletProgress&) { fullAt.push_back(frame); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before Draw, so a report raised inside the first Draw is stored as frame 1.
            // Clearing the surface first leaves the probes with this frame's picture alone.
            ++frame;
            Clear(surface);
            board.Draw();
        }
    }
    // What slot k (1-based) shows at its middle (a star covers it) and near
    // its corner (only the board and the blink reach there).
    Drawn Slot(int k) { return DrawnAt(surface, 54 + (k - 1) * 26 + 13, 34 + 13); }
    Drawn SlotCorner(int k) { return DrawnAt(surface, 54 + (k - 1) * 26 + 23, 34 + 23); }

    std::unique_ptr<ImageList> images;
    RecordingSFX sfx;
    TLastBulletProgress board;
    std::vector<int> fullAt;
    int frame = 0;
};

}  // namespace

TEST_F(BoardTest, SlotsStarsAndTheIconsAtTheEnds) {
    // The board sheet has a left end, a middle and a right end: with four slots the frames run 0,
    // 1, 1, 2.
    board.MaxCount = 4;
    Frames(1);
    EXPECT_EQ(Slot(1), (Drawn{1, 0}));
    EXPECT_EQ(Slot(2), (Drawn{1, 1}));
    EXPECT_EQ(Slot(3), (Drawn{1, 1}));
    EXPECT_EQ(Slot(4), (Drawn{1, 2}));
    EXPECT_EQ(DrawnAt(surface, 54 - 47, 34 - 13).sheet, 4);
    EXPECT_EQ(DrawnAt(surface, 54 + 3 * 26 - 3, 34 - 6).sheet, 5);
}

TEST_F(BoardTest, AStarSpinsIntoItsSlotClogsAndTheSlotBlinks) {
    board.AddStar();
    std::string spin;
    for (int i = 0; i < 34; ++i) {
        Frames(1);
        spin += char('0' + Slot(1).frame);
    }
    // Eleven turns of the three star frames fill 33 frames; the 34th shows frame 2 again where a
    // further turn would show 0. By then the sound has played once and Nailing is over.
    EXPECT_EQ(spin, "0120120120120120120120120120120122");
    EXPECT_EQ(sfx.Log, std::vector<std::string>{"play StarNailed"});
    EXPECT_FALSE(board.Nailing());
    // The blink over the slot, then the nailed star alone.
    std::string light;
    for (int i = 0; i < 47; ++i) {
        Frames(1);
        light += SlotCorner(1).sheet == 3 ? '1' : '0';
    }
    // Four flashes of 7 frames with gaps of 6 between them take 4 * 7 + 3 * 6 = 46 frames; the
    // 47th is dark again.
    EXPECT_EQ(light, "11111110000001111111000000111111100000011111110");
    EXPECT_EQ(Slot(1), (Drawn{2, 0}));
    EXPECT_TRUE(fullAt.empty());
}

TEST_F(BoardTest, TheStarThatFillsTheBoardReportsItOnceItIsNailed) {
    board.MaxCount = 6;
    for (int i = 0; i < 5; ++i) {
        board.AddStar();
        // Forty frames outlast the 34 a star needs, so each star is nailed before the next is
        // added.
        Frames(40);
    }
    EXPECT_TRUE(fullAt.empty());
    EXPECT_EQ(board.Count(), 5);
    frame = 0;
    board.AddStar();
    // IsFull follows the count at once, while OnFull waits for the nail in frame 34; code that
    // must wait for the star to settle needs the event.
    EXPECT_TRUE(board.IsFull());
    Frames(100);
    EXPECT_EQ(fullAt, std::vector<int>{34});
    board.AddStar();  // no seventh star
    EXPECT_EQ(board.Count(), 6);
    Frames(1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Slot(k), (Drawn{2, 0})) << k;
    board.ResetProgress();
    Frames(1);
    EXPECT_EQ(board.Count(), 0);
    EXPECT_EQ(Slot(1), (Drawn{1, 0}));
}

TEST(LastBulletStars, StarsFlyToTheLevelDisplayAndEachArrivalShakesItsNumber) {
    SDL_Init(SDL_INIT_VIDEO);
    RandomSource random{5};
    RecordingSFX sfx;
    TLastBulletLevel level{random};
    level.Left = 514;
    level.Top = 38;
    level.MaxLevel = 3;
    TLastBulletStars stars{random};
    stars.SFXPlayer = &sfx;
    stars.Left = 54;
    stars.Top = 34;
    stars.StarsGap = 26;
    stars.TargetX = 560;
    int arrivals = 0;
    // Each arrival starts the shaking again, which is what keeps the number moving between the
    // first star and the last.
    stars.OnOneStarArrives = [&](TLastBulletStars&) {
        ++arrivals;
        level.ShakeNumber();
    };
    stars.LaunchStars(6);
    EXPECT_EQ(stars.ActiveCount(), 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_LE(std::abs(stars.Star(k).X - (54 + (k - 1) * 26)), 8) << k;
        EXPECT_LE(std::abs(stars.Star(k).Y - 34), 4) << k;
    }
    // The stars arrive one after another (the farthest after 34 frames of
    // 15 px), and the number shakes all along.
    std::set<int> jitter;
    int frames = 0;
    // The frame limit ends the loop if a star never arrives. The stars are drawn before the level,
    // so an arrival starts the shaking in time for the level's Draw of the same frame.
    while (stars.ActiveCount() > 0 && frames < 100) {
        ++frames;
        stars.Draw();
        level.Draw();
        if (arrivals > 0 && stars.ActiveCount() > 0) EXPECT_TRUE(level.Shaking()) << frames;
        if (level.Shaking()) jitter.insert(level.NumberX() - 514 - 53);
    }
    EXPECT_EQ(arrivals, 6);
    EXPECT_EQ(sfx.Count("play StarArrives"), 6);
    EXPECT_LE(frames, 40);
    EXPECT_EQ(stars.Star(6).X, 560);
    EXPECT_EQ(jitter, (std::set<int>{0, 1}));
    // 600 ms after the last arrival the number stands still.
    for (int i = 0; i < 17; ++i) level.Draw();
    // The last arrival's own frame already drew the level once, so 18 frames have passed: 594 ms
    // at 33 ms a frame. The next one reaches 627 ms and stops the shaking.
    EXPECT_TRUE(level.Shaking());
    level.Draw();
    EXPECT_FALSE(level.Shaking());
    EXPECT_EQ(level.NumberX(), 514 + 53);
}

TEST(LastBulletLevel, ShowsTheLevelOfTheLast) {
    SDL_Init(SDL_INIT_VIDEO);
    BackSurface surface{""};
    auto images = MakeCatalogue({{"LastBulletLevelText", 2, 20, 20}, {"LastBulletLevelNum", 10, 10, 20}});
    RandomSource random{5};
    TLastBulletLevel level{random};
    level.DXDraw = &surface;
    level.DXImageList = images.get();
    level.Left = 514;
    level.Top = 38;
    level.MaxLevel = 3;
    level.CurrentLevel = 2;
    EXPECT_FALSE(level.IsLastLevel());
    level.Draw();
    EXPECT_EQ(DrawnAt(surface, 514, 38), (Drawn{1, 0}));
    EXPECT_EQ(DrawnAt(surface, 514 + 66, 38), (Drawn{1, 1}));
    EXPECT_EQ(DrawnAt(surface, 514 + 53, 38), (Drawn{2, 2}));
    EXPECT_EQ(DrawnAt(surface, 514 + 86, 38), (Drawn{2, 3}));
    ++level.CurrentLevel;
    EXPECT_TRUE(level.IsLastLevel());
    level.ResetLevel();
    EXPECT_EQ(level.CurrentLevel, 1);
}

TEST(FallingBullets, TenBulletsFallFromTheBarrelAndLieOnTheFloor) {
    SDL_Init(SDL_INIT_VIDEO);
    BackSurface surface{""};
    auto images = MakeCatalogue({{"BarrelBullets", 4, 4, 4}});
    TFallingBullets bullets;
    bullets.DXDraw = &surface;
    bullets.DXImageList = images.get();
    bullets.SetBanditPos(20, 128);
    // Start and Ground are screen positions: the bandit's place plus an offset that belongs to the
    // bullet. Bullet 3 starts at 51 below that place and lands at 229, a fall of 178 pixels.
    EXPECT_EQ(bullets.Bullet(3).Start.x, 20 + 27);
    EXPECT_EQ(bullets.Bullet(3).Start.y, 128 + 51);
    EXPECT_EQ(bullets.Bullet(3).Ground.y, 128 + 229);
    bullets.DropBullets();
    Clear(surface);
    bullets.Draw();
    // Bullet 3 falls nose down (pattern 0), bullet 1 tumbling (pattern 1).
    EXPECT_EQ(DrawnAt(surface, 20 + 27, 128 + 51 + 12), (Drawn{1, 0}));
    EXPECT_EQ(DrawnAt(surface, 20 + 4, 128 + 67 + 12), (Drawn{1, 1}));
    for (int i = 0; i < 20; ++i) bullets.Draw();
    // The frame each bullet shows once it lies still, bullet 1 first; bullet 3 fell with frame 0
    // and lies with frame 3.
    const int grounded[] = {2, 1, 3, 1, 1, 1, 2, 3, 2, 2};
    for (int n = 1; n <= 10; ++n) {
        const auto& b = bullets.Bullet(n);
        EXPECT_TRUE(b.Grounded) << n;
        EXPECT_EQ(b.Pos.y, b.Ground.y) << n;
        EXPECT_EQ(DrawnAt(surface, b.Pos.x, b.Pos.y), (Drawn{1, grounded[n - 1]})) << n;
    }
    // Moving the bandit moves where they would start and land.
    bullets.SetBanditPos(30, 100);
    EXPECT_EQ(bullets.Bullet(10).Start.x, 30 + 28);
    EXPECT_EQ(bullets.Bullet(10).Ground.y, 100 + 221);
    bullets.ClearFalling();
    Clear(surface);
    bullets.Draw();
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(bullets.Bullet(n).Active) << n;
    EXPECT_EQ(DrawnAt(surface, 20 + 27, 128 + 229).sheet, 0);
}

TEST(LaunchingBullet, ASpentBulletShakesInItsSlotThenFliesUpAndAway) {
    SDL_Init(SDL_INIT_VIDEO);
    RandomSource random{9};
    TLaunchingBullet launching{random};
    launching.Left = 498;
    launching.Top = 326;
    launching.BulletsGap = 15;
    launching.LaunchBullet(2);
    launching.LaunchBullet(0);   // no such slot
    launching.LaunchBullet(11);  // no such slot
    EXPECT_EQ(launching.Slot(2).X, 513);
    int frames = 0;
    // Eighteen frames of 33 ms are 594 ms, just short of the 600; the 19th ends the shaking.
    while (launching.Slot(2).State == TLaunchingBullet::lsShaking) {
        launching.Draw();
        ++frames;
    }
    // 600 ms in the slot.
    EXPECT_EQ(frames, 19);
    std::vector<int> heights;
    while (launching.AnyLaunched() && frames < 100) {
        launching.Draw();
        ++frames;
        heights.push_back(launching.Slot(2).Y);
    }
    // It climbs 50 pixels a frame from 326 and stops being launched once its Y is above the
    // screen: 26 is still in flight, -24 ends it.
    EXPECT_EQ(heights, (std::vector<int>{276, 226, 176, 126, 76, 26, -24}));
    EXPECT_EQ(launching.Slot(1).State, TLaunchingBullet::lsIdle);
}
