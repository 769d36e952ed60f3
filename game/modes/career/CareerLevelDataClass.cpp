/*
 * Turns a level number into the settings of that level, read from one row per level plus constants
 * shared by the whole career. SetupLevel copies the row into public fields and remembers the level
 * number. The narration page and narrator lookups work from that remembered number, so they answer
 * for the level last set up, and a caller moving to a new level has to set it up first. The money
 * rank and duel opponent lookups depend on their argument alone.
 */
#include "modes/career/CareerLevelDataClass.hpp"

namespace sagerun {

namespace {
using B = TBackgroundKind;
using K = TSubMode;
using I = TItemIconKind;
using N = TNarratorKind;
}  // namespace

// place, kind, scale target, item interval, strongest item, story page,
// then for the special levels: opponent, duel points, reward.
const std::array<TCareerLevelRow, kCareerLevelCount> kCareerLevelTable = {{
    {B::bgVillage, K::smNormal, 40, 20, I::ikNone, 0},
    {B::bgVillage, K::smNormal, 45, 20, I::ikGun, 0},
    {B::bgVillage, K::smNormal, 50, 20, I::ikShotGun, 0},
    {B::bgVillage, K::smNormal, 55, 20, I::ikDynamite, 0},
    {B::bgVillage, K::smNormal, 60, 20, I::ikShotGun, 0},
    {B::bgOrdinaryBar, K::smNormal, 60, 40, I::ikShotGun, 3},
    {B::bgOrdinaryBar, K::smNormal, 70, 40, I::ikShotGun, 0},
    {B::bgOrdinaryBar, K::smNormal, 80, 40, I::ikShotGun, 0},
    {B::bgOrdinaryBar, K::smNormal, 90, 40, I::ikShotGun, 0},
    {B::bgOrdinaryBar, K::smChallenger, 100, 40, I::ikShotGun, 0, N::nkMexican, 4, 225},
    {B::bgMine, K::smNormal, 80, 50, I::ikDynamite, 4},
    {B::bgMine, K::smNormal, 100, 50, I::ikDynamite, 0},
    {B::bgMine, K::smNormal, 120, 50, I::ikDynamite, 0},
    {B::bgMine, K::smNormal, 130, 50, I::ikDynamite, 0},
    {B::bgMine, K::smLastBullet, 150, 50, I::ikDynamite, 0, N::nkBarrel, 4, 275},
    {B::bgIndianPlace, K::smNormal, 100, 60, I::ikDynamite, 5},
    {B::bgIndianPlace, K::smNormal, 120, 60, I::ikDynamite, 0},
    {B::bgIndianPlace, K::smNormal, 140, 60, I::ikDynamite, 0},
    {B::bgIndianPlace, K::smNormal, 170, 60, I::ikDynamite, 0},
    {B::bgIndianPlace, K::smChallenger, 200, 60, I::ikDynamite, 0, N::nkIndian, 5, 300},
    {B::bgFancyBar, K::smNormal, 110, 70, I::ikDynamite, 6},
    {B::bgFancyBar, K::smNormal, 130, 70, I::ikDynamite, 0},
    {B::bgFancyBar, K::smNormal, 160, 70, I::ikDynamite, 0},
    {B::bgFancyBar, K::smNormal, 200, 70, I::ikDynamite, 0},
    {B::bgFancyBar, K::smChallenger, 250, 70, I::ikDynamite, 0, N::nkOldman, 5, 325},
    {B::bgLostTown, K::smNormal, 120, 80, I::ikDynamite, 7},
    {B::bgLostTown, K::smNormal, 150, 80, I::ikDynamite, 0},
    {B::bgLostTown, K::smNormal, 180, 80, I::ikDynamite, 0},
    {B::bgLostTown, K::smNormal, 200, 80, I::ikDynamite, 0},
    {B::bgLostTown, K::smChallenger, 300, 80, I::ikDynamite, 0, N::nkBoss, 5, 375},
}};

// A level outside 1 to 30 returns early and leaves the previous level's values in place, so the
// fields always describe one whole level.
void TCareerLevelData::SetupLevel(int level) {
    if (level < 1 || level > kCareerLevelCount) return;
    const TCareerLevelRow& row = kCareerLevelTable[std::size_t(level - 1)];
    level_ = level;
    BackgroundKind = row.Place;
    SubMode = row.Kind;
    ScaleTarget = row.ScaleTarget;
    // The fuse time is in milliseconds, ten seconds per point of scale target: level 1 with target
    // 40 gets 400000, or 400 seconds.
    NormalTime = row.ScaleTarget * 10000;
    ItemIntervalPoints = row.ItemIntervalPoints;
    MaxItemKind = row.MaxItemKind;
    StoryPage = row.StoryPage;
    // Page 0 in the table means the level opens without a story page.
    StoryTime = row.StoryPage != 0;
    NarratorKind = row.Narrator;
    ChallengerDotsNum = row.ChallengerDots;
    ChallengeRewards = row.Rewards;
    GuessNowAvailable = level >= 7;
    MaxItemsNum = 3;
    ItemScore = 10;
    PerfectScore = 15;
    GuessNowBonus = 20;
    // Equals the first level where GuessNowAvailable is true, so the tutorial runs when the link
    // first appears; change both together.
    LevelForHintGuessNow = 7;
    WordLengthType = TWordLengthTypes::leAny;
    LastBulletStarsNum = 4;
    LastBulletLevelsNum = 3;
    LastBulletTime = 240000;
}

// Kind 0 is a normal level; kinds 1 and 2 are the two sides of a special level's conversation.
// Pages run on without gaps: level 9 uses 17 and 18, level 10 uses 19 to 21, level 11 starts at
// 22.
int TCareerLevelData::NarrationPage(int kind, TNarrationKind when) const {
    const int L = level_;
    const bool ending = when == TNarrationKind::nrLevelEnding;
    // The special levels' first page (the opponent's), in level order.
    auto specialPage = [L]() {
        switch (L) {
            case 10: return 19;
            case 15: return 30;
            case 20: return 41;
            case 25: return 52;
            case 30: return 63;
            default: return 0;
        }
    };
    switch (kind) {
        case 0: {
            // Each special level before L takes one page more than a normal one.
            int k = 0;
            if (L >= 11 && L <= 14)
                k = 1;
            else if (L >= 16 && L <= 19)
                k = 2;
            else if (L >= 21 && L <= 24)
                k = 3;
            else if (L >= 26 && L <= 29)
                k = 4;
            // Level 16 begins on 2 * 16 - 1 + 2 = 33, right after level 15's pages 30 to 32.
            return 2 * L - 1 + k + (ending ? 1 : 0);
        }
        case 1: {
            const int page = specialPage();
            // The ending skips the answer page between: level 10 opens on 19, is answered on 20
            // and ends on 21.
            return page ? page + (ending ? 2 : 0) : 1 + (ending ? 2 : 0);
        }
        case 2: {
            const int page = specialPage();
            return page ? page + 1 : 1;
        }
        default: return 1;
    }
}

// Rank 1 is the best, and each bound is exclusive: exactly 7000 gives rank 2.
int TCareerLevelData::MoneyRank(std::int64_t m) {
    if (m > 7000) return 1;
    if (m > 6500) return 2;
    if (m > 6000) return 3;
    if (m > 5500) return 4;
    return 5;
}

// The order of the tests matters: the uncle's levels are picked out first, so the ranges below
// cover only what remains, such as 13 to 15 for the barrel.
TNarratorKind TCareerLevelData::LevelNarrator() const {
    const int L = level_;
    if (L <= 7 || L == 11 || L == 12 || L == 16 || L == 17 || L == 21 || L == 22)
        return TNarratorKind::nkUncle;
    if (L <= 10) return TNarratorKind::nkMexican;
    if (L <= 15) return TNarratorKind::nkBarrel;
    if (L <= 20) return TNarratorKind::nkIndian;
    if (L <= 25) return TNarratorKind::nkOldman;
    return TNarratorKind::nkBoss;
}

TBanditTypes TCareerLevelData::DuelOpponent(TBackgroundKind place) {
    switch (place) {
        case TBackgroundKind::bgOrdinaryBar: return TBanditTypes::bdMexican;
        case TBackgroundKind::bgIndianPlace: return TBanditTypes::bdIndian;
        case TBackgroundKind::bgFancyBar: return TBanditTypes::bdOldman;
        // The lost town's duel lands here, as does a place without a duel in the table.
        default: return TBanditTypes::bdBoss;
    }
}

}  // namespace sagerun
