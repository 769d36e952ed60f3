#pragma once
// The single player: an endless ladder of ever harder levels on one topic
// and one place. Its topic selection with the place chooser, its level flow
// (a full coin scale clears the level, the money flows coin by coin into the
// running total, the next level begins), the game over with the total and
// its entry in the hall of fame; its rules and its pieces of the round.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "gfx/DelayerClass.hpp"
#include "modes/prizes/CoinsAndItems.hpp"
#include "modes/single/CoinsFlowClass.hpp"
#include "modes/single/SingleModeLevelDataClass.hpp"
#include "modes/single/SinglePlayerLevelClass.hpp"
#include "modes/single/SingleRules.hpp"
#include "records/HighScoresClass.hpp"
#include "round/Round.hpp"
#include "round/ScoreClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TSingleArea : public TGameArea, public TRoundPainter {
   public:
    explicit TSingleArea(TGame& form);
    ~TSingleArea() override;
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override;

    // The menu's way in: the topic selection, every place open.
    void StartSinglePlayer();
    // Start: the chosen topic at the chosen place, from level 1; without a
    // topic the no-topic message.
    void BeginSingleGame();
    // Every object in its single-player state: level 1, no money, no items.
    void PrepareSingleMode();
    void SetupSinglePlayerLevel(int level);
    // A level's plan: the level table's values, the game's topic and place.
    TLevelPlan LevelPlan(int level);

    TSingleRules Rules;
    TSingleModeLevelData LevelData;
    TSinglePlayerLevel LevelDisplay;
    TScore SingleMoney;  // the running total in the top right corner
    TCoinsFlow CoinsFlow;
    std::unique_ptr<TCoinsAndItems> Prizes;
    // From the level-clear caption to the money's flow.
    TDelayer TransferDelayer;
    // The way in from the second menu, the selection's start and way back.
    TGameLink SinglePlayerModeLink, StartSingleLink, SingleBackLink;

    // The money flowing from the bag into the total.
    double PerCoinAmount = 2.0;
    std::int32_t TransferTotal = 0;
    double Transferred = 0;
    std::int32_t TransferBase = 0;
    // The money a lost game ends with.
    std::int32_t GameOverValue = 0;

    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

   private:
    bool InPlay() const;
    void SetupPrizes();
    void LevelCleared();
    void StartTransfer();
    void LevelClearLeft();
    void NextLevelStarts();
    void CurtainLifts();
    void GameLost();
    void DrawMoney();

    TGame& form_;
};

}  // namespace sagerun
