#pragma once
// The career: thirty levels in six places, travelled on the map, told in
// story pages. Its screens, its flow from the menu to the victory, its save,
// and the rules of its three kinds of level.
//
//   menu -> (continue or new?) -> story pages 1, 2 -> topic on the map ->
//   map -> [story page of a new place | conversation before a special
//   level] -> the level -> won: stage results or rewards -> map (saved) ...
//   -> level 30 won: five victory pictures, the rank, the hall of fame
//   lost: restart (back to the map) while restarts are left, else game over

#include <memory>
#include <optional>

#include "GeneralDataClass.hpp"
#include "gfx/DelayerClass.hpp"
#include "gfx/GraphicalTextClass.hpp"
#include "modes/career/CareerLevelDataClass.hpp"
#include "modes/career/CareerNarration.hpp"
#include "modes/career/CareerParamsClass.hpp"
#include "modes/career/CareerRules.hpp"
#include "modes/career/MapProgressClass.hpp"
#include "modes/career/WestDateClass.hpp"
#include "modes/prizes/CoinsAndItems.hpp"
#include "modes/career/StageResultsClass.hpp"
#include "records/GameSaveClass.hpp"
#include "round/Round.hpp"
#include "round/ScoreClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"

namespace sagerun {

class TGame;

class TCareerArea : public TGameArea, public TRoundPainter {
   public:
    explicit TCareerArea(TGame& form);
    ~TCareerArea() override;
    void DescribeScreens(TScreenTable& screens) override;
    std::string ReadFiles() override;

    // The rules of the level in play (by its kind).
    TRoundRules& Rules();

    // Shows a story page: the page's picture, the "ClickHereLink" hidden
    // for a moment so that a double click cannot skip two pages.
    void ShowStoryPage(int page);

    // ---- the flow
    // The menu's link: the question about a saved career, or a new one.
    void StartCareer();
    // A new career (story pages) or the saved one (the map), by `continues`.
    void BeginCareer(bool continues);
    // The map's start link.
    void StartFromMap();
    // Every object in its career state (no items, the trail at its start).
    void PrepareCareerMode();
    void SetupCareerLevel(int level);
    // The plan of the level loaded in LevelData.
    TLevelPlan LevelPlan() const;
    void StartCareerLevel();
    // A won level: the next one, the money banked, the calendar on.
    void AdvanceLevel();
    void FinishSpecialLevel();
    void CareerLost();
    void NextVictoryPage();
    // Writes the save (a failure is told; the next save point tries again)
    // and the career's hall of fame entry.
    void SaveCareer();
    // The saved career into the game's objects.
    void LoadCareer();

    // The kind of the current level, and the story page shown.
    TSubMode CurrentSubMode = TSubMode::smNormal;
    int StoryPage = 1;
    TDelayer StoryLinkDelayer, VictoryDelayer;
    // While it runs, no click or key sends the level's narrator away.
    TDelayer NarrationGuard;

    TCareerParams Params;
    TCareerLevelData LevelData;
    TGameSave Save;
    TCareerNarration Narration;
    TWestDate Date;
    TMapProgress Trail;
    TScore MapMoney, RewardsScore, VictoryScore;
    TGraphicalText MapTopicCaption;
    std::unique_ptr<TCoinsAndItems> Prizes;
    TStageResults Results;
    // The topic of the career (none until chosen).
    std::optional<TRoundTopic> CareerTopic;

    TCareerNormalRules NormalRules;
    TCareerDuelRules DuelRules;
    TCareerLastBulletRules LastBulletRules;

    // The way in from the menu.
    TGameLink RowdysCareerLink;
    // Story pages and the victory pictures.
    TGameLink ClickHereLink;
    TGameLink MapStartLink, MapBackLink, MapChangeTopicLink, MapTopicOKLink, MapTopicCancelLink;
    TGameLink SaveThenMenuLink, ContinueYesLink, ContinueNoLink;
    TGameLink NoContinueOKLink, NoContinueCancelLink, NewCareerOKLink, NewCareerCancelLink;
    TGameLink MapToMenuOKLink, MapToMenuCancelLink, ContinueCareerLink, StartNewCareerLink;

    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

   private:
    bool InPlay() const;
    void PlugNarration();
    void LevelNarrationShows(int page);
    void NarrationOver();
    void LeaveConversation();
    void LastBulletRoundLive();
    std::string ReadPlayersSave(const std::string& player);
    void ListenForPlayers();
    void StoryClicked();
    void VictoryClicked();
    void EnterMapTopicSelection(bool cancelShown);
    void MapTopicChosen();
    void ShowMapLinks(bool shown);
    void ApplyTopic(const TRoundTopic& topic);
    std::optional<TRoundTopic> SavedTopic() const;
    void UpdateSavedTopic();
    void StoreTopicInSave();
    void LevelWon();
    void StageResultsEnd();
    void SpecialLevelWon();
    void EndCareer();
    void Narrate(TNarrationKind when, TCareerNarration::Done done);
    void SetupDuel();
    void DrawMap();
    void DrawVictory();
    std::int32_t MoneyWithBag() const;

    TGame& form_;
    TPainter storyDelay_, map_, victory_, conversationFrame_;
    TCareerNarration::Done narrationDone_;
    bool victoryQualifies_ = false;
};

}  // namespace sagerun
