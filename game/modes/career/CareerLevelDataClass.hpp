#pragma once
// The thirty levels of the career: where each is played, what kind of level
// it is, the coins that fill its scale, its items and its rewards. One table
// row per level; SetupLevel loads a row into the fields below.

#include <array>
#include <cstdint>

#include "GeneralDataClass.hpp"

namespace sagerun {

// One row of the level table (the fields every level shares are constants
// of TCareerLevelData).
struct TCareerLevelRow {
    TBackgroundKind Place;
    TSubMode Kind;
    int ScaleTarget;
    int ItemIntervalPoints;
    TItemIconKind MaxItemKind;
    int StoryPage;  // 0: no story page before the level
    TNarratorKind Narrator = TNarratorKind::nkRowdy;
    int ChallengerDots = 4;
    int Rewards = 225;
};

inline constexpr int kCareerLevelCount = 30;
extern const std::array<TCareerLevelRow, kCareerLevelCount> kCareerLevelTable;

class TCareerLevelData {
   public:
    TCareerLevelData() { SetupLevel(1); }

    int CurrentLevel() const { return level_; }

    TBackgroundKind BackgroundKind = TBackgroundKind::bgVillage;
    TSubMode SubMode = TSubMode::smNormal;
    int ScaleTarget = 40;
    int NormalTime = 400000;  // ms, always ScaleTarget x 10000
    int ItemIntervalPoints = 20;
    int MaxItemsNum = 3;
    TItemIconKind MaxItemKind = TItemIconKind::ikNone;
    int ItemScore = 10;
    int PerfectScore = 15;
    int GuessNowBonus = 20;
    bool GuessNowAvailable = false;
    int LevelForHintGuessNow = 7;
    TWordLengthTypes WordLengthType = TWordLengthTypes::leAny;
    bool StoryTime = false;
    int StoryPage = 0;
    TNarratorKind NarratorKind = TNarratorKind::nkRowdy;
    int ChallengerDotsNum = 4;
    int ChallengeRewards = 225;
    int LastBulletStarsNum = 4;
    int LastBulletLevelsNum = 3;
    int LastBulletTime = 240000;  // ms

    // Loads the row of `level`; a level outside 1..30 changes nothing.
    void SetupLevel(int level);
    bool SpecialLevel() const { return SubMode != TSubMode::smNormal; }

    // The narration page of the current level: kind 0 the level's narrator,
    // 1 the opponent of a special level, 2 the hero's answer to him.
    int NarrationPage(int kind, TNarrationKind when) const;
    // The rank letter of a finished career's money: 1 (best) .. 5.
    static int MoneyRank(std::int64_t money);
    // Who speaks at the start and the end of the current level: the uncle,
    // or near a special level its opponent.
    TNarratorKind LevelNarrator() const;
    // The challenger of a duel at `place`.
    static TBanditTypes DuelOpponent(TBackgroundKind place);

   private:
    int level_ = 1;
};

}  // namespace sagerun
