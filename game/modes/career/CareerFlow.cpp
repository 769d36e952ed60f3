// The career's flow: from the menu through the story pages and the map to
// the levels, their ends, the restarts, the victory; and its save.

#include <algorithm>

#include "AssetNames.hpp"
#include "TopicFile.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "modes/career/CareerArea.hpp"
#include "modes/duel/DuelArea.hpp"
#include "modes/duel/DuelistFigures.hpp"
#include "records/GameOverArea.hpp"
#include "modes/lastbullet/LastBulletArea.hpp"
#include "records/HallOfFameArea.hpp"
#include "records/PlayersArea.hpp"
#include "records/RecordNoteBox.hpp"
#include "scenery/SceneryArea.hpp"
#include "story/NarrationArea.hpp"
#include "shell/Game.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

namespace {

constexpr const char* kRandomListCaption = "[ RANDOM LIST ]";

// The fuse's full time in seconds, a twentieth of it, halves to even.
int TimeBonus(int fuseMs) {
    const int seconds = std::max(0, fuseMs) / 1000;
    int q = seconds / 20;
    const int r = seconds % 20;
    if (r > 10 || (r == 10 && q % 2 == 1)) ++q;
    return q;
}

}  // namespace

std::int32_t TCareerArea::MoneyWithBag() const {
    return AddMoney(Params.MoneyCollected, Prizes->CoinScale.Money());
}

// ---- into the career ------------------------------------------------------------

void TCareerArea::StartCareer() {
    form_.GameMode = gmCareer;
    ClickHereLink.SetVisible(true);
    MapTopicCaption.SetText("(NOT SELECTED YET)");
    // The career's topic is looked for from the first category.
    form_.Area<TTopicArea>().Browser.ShowCategory(1);
    Save.SavePath = form_.Folders.save;
    Save.UserContinues = false;
    // A save that cannot be read is set aside and told once here; the
    // player then starts anew.
    TGameSave probe;
    probe.SavePath = form_.Folders.save;
    const RecordNote note = probe.LoadSave(form_.PlayerName());
    ShowNote(*form_.Host.Messages, note);
    if (note.Status == RecordStatus::Ok) {
        form_.GameScene.SetValue(gsContinueCareerConfirm);
        return;
    }
    Params.ResetCareer();
    BeginCareer(false);
}

void TCareerArea::BeginCareer(bool continues) {
    Save.UserContinues = continues;
    if (!continues) {
        Save.TopicName.clear();
        CareerTopic.reset();
        Params.ResetCareer();
        ShowStoryPage(1);
        return;
    }
    const RecordNote note = Save.LoadSave(form_.PlayerName());
    ShowNote(*form_.Host.Messages, note);
    if (note.Status != RecordStatus::Ok) {
        // Gone or damaged since the question: a new career.
        BeginCareer(false);
        return;
    }
    PrepareCareerMode();
    LoadCareer();
    MapMoney.SetValueNow(Params.MoneyCollected);
    ShowMapLinks(true);
    if (const std::optional<TRoundTopic> topic = SavedTopic()) {
        ApplyTopic(*topic);
        form_.GameScene.SetValue(gsMap);
    } else {
        EnterMapTopicSelection(false);
    }
}

void TCareerArea::StoryClicked() {
    ClickHereLink.SetVisible(false);
    StoryLinkDelayer.Start();
    if (StoryPage == 1) {
        ShowStoryPage(2);
    } else if (StoryPage == 2) {
        // The journey begins on a spring day of 1859.
        RandomSource& random = *form_.Host.Random;
        Date.CurrentYear = 1859;
        Date.CurrentMonth = random.RandInt(4) + 1;
        Date.CurrentDay = random.RandInt(18) + 1;
        PrepareCareerMode();
        MapMoney.SetValueNow(0);
        Trail.ResetTrail();
        EnterMapTopicSelection(false);
    } else {
        StartCareerLevel();
    }
}

// ---- the topic on the map --------------------------------------------------------

void TCareerArea::EnterMapTopicSelection(bool cancelShown) {
    ShowMapLinks(false);
    MapTopicCancelLink.ClearHover();
    MapTopicCancelLink.SetVisible(cancelShown);
    form_.GameScene.SetValue(gsMapTopicSel);
}

void TCareerArea::MapTopicChosen() {
    auto& topics = form_.Area<TTopicArea>();
    const std::optional<TRoundTopic> topic = topics.ChosenTopic();
    if (!topic) {
        topics.ShowNoTopicMessage(gsMapTopicSel);
        return;
    }
    ApplyTopic(*topic);
    UpdateSavedTopic();
    ShowMapLinks(true);
    form_.GameScene.SetValue(gsMap);
}

void TCareerArea::ApplyTopic(const TRoundTopic& topic) {
    CareerTopic = topic;
    if (topic.Type == TTopicTypes::tpRandomList) {
        MapTopicCaption.SetText(kRandomListCaption);
    } else {
        form_.Round->WordList->LoadTopic(topic.FileName);
        MapTopicCaption.SetText(asciiUpper(topic.Name));
    }
}

// The saved topic, when it can still be played: a random list, or a topic
// file that is still in its folder.
std::optional<TRoundTopic> TCareerArea::SavedTopic() const {
    if (Save.TopicName.empty()) return std::nullopt;
    TRoundTopic topic;
    topic.Type = Save.TopicType;
    topic.Name = Save.TopicName;
    if (topic.Type == TTopicTypes::tpRandomList) return topic;
    const GameFolders& folders = form_.Folders;
    const std::filesystem::path& folder = topic.Type == TTopicTypes::tpMisc ? folders.miscTopics
                                          : topic.Type == TTopicTypes::tpMyTopics
                                              ? folders.myTopics
                                              : folders.defTopics;
    const std::optional<std::filesystem::path> file = findFileNoCase(folder, Save.TopicFileName);
    if (!file) return std::nullopt;
    topic.FileName = *file;
    return topic;
}

void TCareerArea::StoreTopicInSave() {
    if (!CareerTopic) return;
    Save.TopicType = CareerTopic->Type;
    Save.TopicName = asciiUpper(CareerTopic->Name);
    Save.TopicFileName = CareerTopic->Type == TTopicTypes::tpRandomList
                             ? std::string()
                             : CareerTopic->FileName.filename().string();
    Save.CategoryIdx = form_.Area<TTopicArea>().Browser.List.CategoryIdx();
}

// A new topic reaches an existing save at once; a career not yet saved
// stores it with its first save.
void TCareerArea::UpdateSavedTopic() {
    Save.SavePath = form_.Folders.save;
    if (!Save.SaveExists(form_.PlayerName())) return;
    StoreTopicInSave();
    ShowNote(*form_.Host.Messages, Save.WriteSave(form_.PlayerName()));
}

// ---- the save ---------------------------------------------------------------------

void TCareerArea::SaveCareer() {
    Save.SavePath = form_.Folders.save;
    Save.Level = std::clamp(Params.CurrentLevel, 1, kCareerLevels);
    Save.Money = Params.MoneyCollected;
    Save.RestartsLeft = Params.RestartsLeft();
    for (int slot = 1; slot <= kItemSlots; ++slot)
        Save.Item(slot) = Prizes->Icons[std::size_t(slot - 1)].Kind();
    Save.ItemAdderScore = std::max(0, Prizes->ItemAdder.Points());
    if (Save.TopicName.empty()) StoreTopicInSave();
    Save.DateDay = Date.CurrentDay;
    Save.DateMonth = Date.CurrentMonth;
    Save.DateYear = Date.CurrentYear;
    // A failed write is told; the game goes on to the map, the values stay
    // in memory and the next save point writes them again.
    ShowNote(*form_.Host.Messages, Save.WriteSave(form_.PlayerName()));
    form_.Area<TGameOverArea>().RecordResult(hfCareer, Params.MoneyCollected);
}

void TCareerArea::LoadCareer() {
    Params.CurrentLevel = std::clamp(Save.Level, 1, kCareerLevels);
    Params.MoneyCollected = std::max(0, Save.Money);
    Params.SetRestartsLeft(Save.RestartsLeft);
    Trail.SetTargetLevel(Params.CurrentLevel);
    Trail.JumpToTarget();
    for (int slot = 1; slot <= kItemSlots; ++slot)
        Prizes->Icons[std::size_t(slot - 1)].SetKind(Save.Item(slot));
    Date.CurrentDay = Save.DateDay;
    Date.CurrentMonth = Save.DateMonth;
    Date.CurrentYear = Save.DateYear;
    Prizes->ItemAdder.SetPoints(Save.ItemAdderScore);
    LevelData.SetupLevel(Params.CurrentLevel);
}

// ---- the levels --------------------------------------------------------------------

// The career's own pieces at the start of a career: no items, no money, the
// trail at its start. The round is prepared by each level.
void TCareerArea::PrepareCareerMode() {
    form_.GameMode = gmCareer;
    form_.Round->LeaveRound();
    ClickHereLink.SetVisible(true);
    Prizes->Prepare();
    Results.Reset();
    RewardsScore.Visible = false;
    RewardsScore.ClearValue();
    MapMoney.ClearValue();
    Params.CurrentLevel = 1;
    Trail.ResetTrail();
    form_.Area<TNarrationArea>().ResetAll();
    NarrationGuard.Stop();
}

void TCareerArea::StartFromMap() {
    if (!CareerTopic) {
        EnterMapTopicSelection(false);
        return;
    }
    Trail.JumpToTarget();
    MapMoney.SkipToTarget();
    LevelData.SetupLevel(Params.CurrentLevel);
    if (Params.CurrentLevel == 1) {
        PrepareCareerMode();
        StartCareerLevel();
    } else if (LevelData.StoryTime) {
        ShowStoryPage(LevelData.StoryPage);
    } else if (LevelData.SpecialLevel()) {
        form_.GameScene.SetValue(gsChallengerConversation);
        TCareerNarrationRequest talk;
        talk.Level = Params.CurrentLevel;
        talk.Conversation = true;
        talk.Narrator = LevelData.NarratorKind;
        talk.Page = LevelData.NarrationPage(1, TNarrationKind::nrLevelBeginning);
        talk.AnswerPage = LevelData.NarrationPage(2, TNarrationKind::nrLevelBeginning);
        Narration.Show(talk, [this] { StartCareerLevel(); });
    } else {
        StartCareerLevel();
    }
}

// The level's plan from the level table: bullets and fuse of an ordinary
// level or of the last-bullet stage, none in a duel; the career's topic.
TLevelPlan TCareerArea::LevelPlan() const {
    const TRound& round = *form_.Round;
    TLevelPlan plan;
    plan.Topic = CareerTopic ? *CareerTopic : round.RoundTopic;
    plan.Place = LevelData.BackgroundKind;
    plan.WordLength = LevelData.WordLengthType;
    plan.FirstTurn = TActiveTurn::atRight;
    switch (LevelData.SubMode) {
        case TSubMode::smNormal:
            plan.Bullets = 6;
            plan.FuseTime = LevelData.NormalTime;
            plan.GuessNowShown = LevelData.GuessNowAvailable;
            break;
        case TSubMode::smChallenger:
            plan.Bullets = 6;
            plan.BulletsShown = false;
            break;
        case TSubMode::smLastBullet:
            plan.Bullets = 1;
            plan.FuseTime = LevelData.LastBulletTime;
            break;
    }
    return plan;
}

void TCareerArea::SetupCareerLevel(int level) {
    TRound& round = *form_.Round;
    LevelData.SetupLevel(level);
    form_.GameMode = gmCareer;
    CurrentSubMode = LevelData.SubMode;
    NormalRules.Tutorial = CurrentSubMode == TSubMode::smNormal &&
                           level == LevelData.LevelForHintGuessNow;
    TLastBulletArea& lastBullet = form_.Area<TLastBulletArea>();
    if (CurrentSubMode != TSubMode::smLastBullet) lastBullet.Showdown.Hide();
    round.StartLevel(LevelPlan());
    Params.PerfectCount = 0;
    Results.Reset();
    RewardsScore.Visible = false;
    RewardsScore.ClearValue();
    Prizes->SetupLevel(LevelData.ScaleTarget, LevelData.ItemIntervalPoints, LevelData.MaxItemsNum,
                       LevelData.MaxItemKind);
    Prizes->GuessNowBonus = LevelData.GuessNowBonus;
    Prizes->PraiseCoins.ResetPraise();
    Prizes->CoinRain.ResetRain();
    Prizes->ItemAdder.Enabled = CurrentSubMode == TSubMode::smNormal;
    switch (CurrentSubMode) {
        case TSubMode::smNormal: break;
        case TSubMode::smChallenger: SetupDuel(); break;
        case TSubMode::smLastBullet:
            lastBullet.Showdown.Prepare(LastBulletRules, LevelData.LastBulletStarsNum,
                                        LevelData.LastBulletLevelsNum);
            break;
    }
}

// The hero against the challenger of the place; the player begins.
void TCareerArea::SetupDuel() {
    TRound& round = *form_.Round;
    TDuelArea& duel = form_.Area<TDuelArea>();
    const TBanditTypes opponent = TCareerLevelData::DuelOpponent(LevelData.BackgroundKind);
    duel.Challenger.SetBanditType(opponent);
    duel.Challenger.Visible = true;
    duel.Challenger.ResetPose();
    duel.TurnInfo.Visible = true;
    duel.TurnInfo.SetActiveTurn(TActiveTurn::atRight);
    duel.TurnInfo.ResetMeter();
    duel.TurnInfo.StopMeter();
    duel.VersusBar.MaxDots = LevelData.ChallengerDotsNum;
    duel.VersusBar.ResetWins();
    duel.VersusBar.Visible = true;
    duel.VersusBar.LeftCharPic = CharacterOfBandit(opponent);
    duel.VersusBar.RightCharPic = TVersusCharTypes::chRowdy;
    // The level's first caption is the round's own.
    round.ScreenComment->ClearComment();
}

void TCareerArea::Narrate(TNarrationKind when, TCareerNarration::Done done) {
    TCareerNarrationRequest request;
    request.Level = Params.CurrentLevel;
    request.When = when;
    request.Narrator = LevelData.LevelNarrator();
    request.Page = LevelData.NarrationPage(LevelData.SpecialLevel() ? 1 : 0, when);
    Narration.Show(request, std::move(done));
}

void TCareerArea::StartCareerLevel() {
    TRound& round = *form_.Round;
    SetupCareerLevel(Params.CurrentLevel);
    form_.Area<TSceneryArea>().StopCheering();
    NarrationGuard.Stop();
    switch (CurrentSubMode) {
        case TSubMode::smNormal:
            // The uncle's words first; the round begins when he goes.
            form_.GameScene.SetValue(gsMainGame);
            Narrate(TNarrationKind::nrLevelBeginning, [&round] { round.StartRound(); });
            break;
        case TSubMode::smChallenger:
            round.StartRound();
            form_.GameScene.SetValue(gsMainGame);
            break;
        case TSubMode::smLastBullet:
            round.StartRound();
            form_.GameScene.SetValue(gsMainGame);
            form_.Area<TLastBulletArea>().Showdown.Ignite();
            break;
    }
}

// ---- the end of a level ------------------------------------------------------------

// The coin scale is full at the end of a won round: the four stage-result
// lines count up and the bonus goes into the bag.
void TCareerArea::LevelWon() {
    TRound& round = *form_.Round;
    NarrationGuard.Start();
    round.DynamiteTimer.StopFuseSound();
    round.HoldFuse();
    round.LockMenuLink();
    Prizes->PraiseCoins.Praise(false);
    const int left = round.Bullet.BulletsLeft;
    round.Stage.SFXPlayer->PlaySound(left >= 1 && left <= 3 ? snd::ClapMiddle : snd::Applause);
    form_.Host.Music->PlayTrack(mkScoring);
    Params.PerfectCount = round.PerfectCount;
    Results.Start(TimeBonus(round.DynamiteTimer.Time),
                  Prizes->HeldItemCount() * LevelData.ItemScore,
                  round.PerfectCount * LevelData.PerfectScore);
    // The time left runs out of the fuse while the bonus counts; the first
    // two guests cheer until the total is in.
    round.DynamiteTimer.StartEmptying();
    form_.Area<TSceneryArea>().KeepCheering();
}

void TCareerArea::StageResultsEnd() {
    if (!InPlay()) return;
    form_.Area<TSceneryArea>().StopCheering();
    Narrate(TNarrationKind::nrLevelEnding, [this] {
        AdvanceLevel();
        form_.Round->TopicCaption.SetText("");
        MapMoney.CountTo(Params.MoneyCollected);
        ShowMapLinks(false);
        SaveCareer();
        form_.GameScene.SetValue(gsMap);
    });
}

void TCareerArea::AdvanceLevel() {
    Params.MoneyCollected = MoneyWithBag();
    Params.CurrentLevel = std::min(Params.CurrentLevel + 1, kCareerLevels);
    LevelData.SetupLevel(Params.CurrentLevel);
    Date.AdvanceDays(30 + form_.Host.Random->RandInt(17));
    Results.Reset();
}

// A duel or the last-bullet stage won: the reward counts up; the won stage
// can no longer be thrown away through the panel menu.
void TCareerArea::SpecialLevelWon() {
    NarrationGuard.Start();
    form_.Round->LockMenuLink();
    RewardsScore.Visible = true;
    RewardsScore.ClearValue();
    RewardsScore.CountTo(LevelData.ChallengeRewards);
    form_.Stage.SFXPlayer->PlaySound(snd::Applause);
    // The coins rain on the hero where the duel or the showdown put him.
    Prizes->PlaceChanged();
    Prizes->PraiseCoins.Praise(true);
}

void TCareerArea::FinishSpecialLevel() {
    Params.MoneyCollected = AddMoney(Params.MoneyCollected, RewardsScore.Value());
    RewardsScore.Visible = false;
    if (Params.CurrentLevel >= kCareerLevels) {
        // The career is won.
        const std::string name = form_.PlayerName();
        if (form_.SelectedPlayerName)
            ShowNote(*form_.Host.Messages, form_.Area<TPlayersArea>().NameList.MarkCareerDone());
        ShowNote(*form_.Host.Messages, Save.DeleteSave(name));
        VictoryScore.SetValueNow(MoneyWithBag());
        victoryQualifies_ = form_.Area<THallOfFameArea>()
                                .HighScores.Judge(hfCareer, name, Params.MoneyCollected)
                                .Qualifies;
        Params.SetVictoryPage(1);
        ClickHereLink.SetVisible(false);
        form_.GameScene.SetValue(gsCareerVictory);
        VictoryDelayer.Start();
        return;
    }
    Params.CurrentLevel += 1;
    LevelData.SetupLevel(Params.CurrentLevel);
    Date.AdvanceDays(30 + form_.Host.Random->RandInt(17));
    form_.Round->TopicCaption.SetText("");
    MapMoney.CountTo(Params.MoneyCollected);
    ShowMapLinks(false);
    SaveCareer();
    form_.GameScene.SetValue(gsMap);
}

void TCareerArea::NextVictoryPage() {
    if (Params.VictoryPage() <= 4) {
        Params.SetVictoryPage(Params.VictoryPage() + 1);
        form_.LoadBackground("Victory" + std::to_string(Params.VictoryPage()) + ".dat");
        if (Params.VictoryPage() < 5) {
            VictoryDelayer.Start();
            return;
        }
    }
    VictoryDelayer.Stop();
    ClickHereLink.ClearHover();
    ClickHereLink.SetVisible(true);
}

void TCareerArea::VictoryClicked() {
    const TScoreClaim claim =
        form_.Area<TGameOverArea>().RecordResult(hfCareer, Params.MoneyCollected);
    if (claim.Qualifies) {
        auto& hall = form_.Area<THallOfFameArea>();
        hall.HallOfFameTable = hfCareer;
        hall.HallOfFameCaller = 18;
        form_.GameScene.SetValue(gsHallOfFame);
    } else {
        form_.GameScene.SetValue(gsMenu);
    }
}

// ---- a lost level ------------------------------------------------------------------

void TCareerArea::CareerLost() {
    form_.Round->LeaveRound();
    if (Params.RestartsLeft() == 0) {
        EndCareer();
        return;
    }
    ContinueYesLink.ClearHover();
    ContinueNoLink.ClearHover();
    form_.GameScene.SetValue(gsRestart);
}

// The career is over: no save is left, the money goes to the hall of fame.
void TCareerArea::EndCareer() {
    ShowNote(*form_.Host.Messages, Save.DeleteSave(form_.PlayerName()));
    form_.Area<TGameOverArea>().ShowGameOver(hfCareer, MoneyWithBag());
}

}  // namespace sagerun
