/*
 * Runs the career: its story pages, map, level results, victory pages and the questions between
 * them. The constructor places the links and scores and wires their callbacks, while
 * DescribeScreens says what the career's scenes show and which link answers Esc. A click or a
 * finished counter calls a method here or sets form_.GameScene, and the scene's description then
 * supplies its picture, music and objects. Rounds get their rules from Rules(), chosen by
 * CurrentSubMode, and those rules report wins and losses back through callbacks. Params carries
 * the level and the money between these steps.
 */
#include "modes/career/CareerArea.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/ImageList.hpp"
#include "records/RecordNoteBox.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"
#include "story/NarrationArea.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

namespace {

std::string StoryPicture(int page) {
    return "Story" + std::to_string(page) + ".dat";
}

std::string VictoryPicture(int page) {
    return "Victory" + std::to_string(page) + ".dat";
}

void SizeScore(const TGame& form, TScore& score) {
    if (const ImageItem* item = form.Images.TryFindImage(score.ImageName)) {
        score.NumberWidth = ImageWidth(*item);
        score.NumberHeight = ImageHeight(*item);
    }
}

void PlaceScore(const TGame& form, TScore& score, const char* image, int left, int top,
                int increment) {
    score.SetStage(form.Stage);
    score.ImageName = image;
    score.Left = left;
    score.Top = top;
    score.Increment = increment;
    score.CenterAlign = false;
    SizeScore(form, score);
}

}  // namespace

// form.Round must exist before this runs, as it is dereferenced at once. The drawing members hold
// lambdas over this object, so they read the current state whenever they are called, and the area
// must stay at its address.
TCareerArea::TCareerArea(TGame& form)
    : Results(form.Stage),
      form_(form),
      storyDelay_([this] { StoryLinkDelayer.Tick(); }),
      map_([this] { DrawMap(); }),
      victory_([this] { DrawVictory(); }),
      conversationFrame_([this] {
          form_.Round->DrawFramePieces();
          form_.Round->Keyboard.Draw();
      }) {
    TRound& round = *form.Round;
    form.PlaceLink(ClickHereLink, img::ClickHereLink, 502, 427);
    form.PlaceLink(MapStartLink, img::MapStartLink, 482, 421);
    form.PlaceLink(MapBackLink, img::LastBulletToMenuLink, 3, 426);
    form.PlaceLink(MapChangeTopicLink, img::MapChangeTopicLink, 339, 424);
    form.PlaceLink(MapTopicOKLink, img::OKLink, 325, 360);
    form.PlaceLink(MapTopicCancelLink, img::GameQuitCancelLink, 209, 360);
    form.PlaceLink(SaveThenMenuLink, img::SaveThenMenuLink, 20, 449);
    form.PlaceLink(NoContinueOKLink, img::GameQuitOKLink, 265, 269);
    form.PlaceLink(NoContinueCancelLink, img::GameQuitCancelLink, 381, 269);
    form.PlaceLink(NewCareerOKLink, img::GameQuitOKLink, 315, 204);
    form.PlaceLink(NewCareerCancelLink, img::GameQuitCancelLink, 445, 204);
    form.PlaceLink(MapToMenuOKLink, img::GameQuitOKLink, 218, 263);
    form.PlaceLink(MapToMenuCancelLink, img::GameQuitCancelLink, 348, 263);
    form.PlaceLink(ContinueCareerLink, img::ContinueCareerLink, 290, 126);
    form.PlaceLink(StartNewCareerLink, img::StartNewCareerLink, 290, 175);
    form.PlaceLink(ContinueYesLink, img::ContinueYesLink, 220, 263, true);
    form.PlaceLink(ContinueNoLink, img::ContinueNoLink, 338, 267, true);

    StoryLinkDelayer.DelayTime = 300;
    StoryLinkDelayer.DXTimerInterval = form.DXTimerInterval;
    // ShowStoryPage hides the link and starts this delay, so the link comes back after the page
    // has been up for a while; storyDelay_ does the ticking and is listed on the story screen.
    StoryLinkDelayer.OnTrigger = [this](TDelayer&) { ClickHereLink.SetVisible(true); };
    VictoryDelayer.DelayTime = 8000;
    VictoryDelayer.DXTimerInterval = form.DXTimerInterval;
    // DrawVictory ticks this one, so the victory pages turn by themselves while that screen is
    // drawn.
    VictoryDelayer.OnTrigger = [this](TDelayer&) { NextVictoryPage(); };

    // ---- the map
    Date.SetStage(form.Stage);
    Date.Left = 250;
    Date.Top = 98;
    Trail.SetStage(form.Stage);
    Trail.IconImg = img::MapIcon;
    Trail.DXTimerInterval = form.DXTimerInterval;
    Trail.UpdateInterval = 8 * form.DXTimerInterval;
    PlaceScore(form, MapMoney, img::MapMoney, 244, 420, 3);
    MapMoney.PlayTickSound = true;
    // Runs when the counter has caught up with its target: the trail is sent to the current level
    // and the map's links are shown, so both follow the counting.
    MapMoney.OnSyncedToTargetValue = [this](TScore&) {
        form_.Stage.SFXPlayer->PlaySound(snd::Casheer);
        Trail.SetTargetLevel(Params.CurrentLevel);
        ShowMapLinks(true);
    };
    MapTopicCaption.SetStage(form.Stage);
    MapTopicCaption.FontImg = img::TopicInfoFont;
    MapTopicCaption.Left = 147;
    MapTopicCaption.Top = 9;
    MapTopicCaption.Right = 400;
    MapTopicCaption.MaxPixelLength = 250;
    MapTopicCaption.RightJustified = false;
    MapTopicCaption.MoveWhenTextChanges = false;
    MapTopicCaption.SetText("(NOT SELECTED YET)");

    // ---- the level's pieces
    PlaceScore(form, RewardsScore, img::RewardsScore, 372, 150, 2);
    RewardsScore.PlayTickSound = true;
    RewardsScore.Visible = false;
    RewardsScore.OnSyncedToTargetValue = [this](TScore&) {
        // Without this test a counter that syncs while hidden, or outside the career, would start
        // the ending narration and lead to FinishSpecialLevel.
        if (!RewardsScore.Visible || !InPlay()) return;
        form_.Stage.SFXPlayer->PlaySound(snd::ScaleFull);
        Narrate(TNarrationKind::nrLevelEnding, [this] { FinishSpecialLevel(); });
    };
    PlaceScore(form, VictoryScore, img::VictoryScore, 290, 168, 3);

    Prizes = std::make_unique<TCoinsAndItems>(round, *form.Host.Random, form.Folders.data);
    // NormalRules gets a plain pointer and Prizes keeps the ownership, so replacing Prizes later
    // would mean setting this pointer again.
    NormalRules.Prizes = Prizes.get();
    NormalRules.Level = this;
    NormalRules.GoalReached = [this] { return Prizes->CoinScale.IsFull(); };
    NormalRules.LevelEnds = [this] { LevelWon(); };
    NormalRules.RoundLost = [this] { CareerLost(); };
    DuelRules.Level = this;
    // The right side is the one whose win counts as the career's; a match with any other winner
    // ends in CareerLost.
    DuelRules.MatchOver = [this](TActiveTurn winner) {
        if (winner == TActiveTurn::atRight)
            SpecialLevelWon();
        else
            CareerLost();
    };
    LastBulletRules.Level = this;
    LastBulletRules.StageWon = [this] { SpecialLevelWon(); };
    LastBulletRules.StageLost = [this] { CareerLost(); };
    LastBulletRules.RoundWentLive = [this] { LastBulletRoundLive(); };
    // The rules point at the same Params the map and the victory screen read, so there is a single
    // career state.
    NormalRules.Career = &Params;
    PlugNarration();
    ListenForPlayers();

    Results.OnCounting = [this](int amount) { Prizes->CoinScale.AddMoney(amount); };
    Results.OnTotalShown = [this] {
        for (int i = 0; i < 40; ++i) Prizes->CoinRain.DropCoin('@');
    };
    Results.OnFinished = [this] { StageResultsEnd(); };

    // ---- the links
    form.PlaceLink(RowdysCareerLink, img::RowdysCareerLink, 337, 88);
    RowdysCareerLink.OnClick = [this](TGameLink&) { StartCareer(); };
    // One link serves two screens, so the scene decides: victory pages on gsCareerVictory, story
    // pages on anything else.
    ClickHereLink.OnClick = [this](TGameLink&) {
        if (form_.GameScene.Value() == gsCareerVictory)
            VictoryClicked();
        else
            StoryClicked();
    };
    ContinueCareerLink.OnClick = [this](TGameLink&) { BeginCareer(true); };
    StartNewCareerLink.OnClick = [&form](TGameLink&) {
        form.GameScene.SetValue(gsNewCareerConfirm);
    };
    NewCareerOKLink.OnClick = [this, &form](TGameLink&) {
        // The order matters: the stored career goes first, then Params is reset, and
        // BeginCareer(false) runs last so that it finds the reset values.
        ShowNote(*form.Host.Messages, Save.DeleteSave(form.PlayerName()));
        Params.ResetCareer();
        BeginCareer(false);
    };
    NewCareerCancelLink.OnClick = [&form](TGameLink&) {
        form.GameScene.SetValue(gsContinueCareerConfirm);
    };
    MapStartLink.OnClick = [this](TGameLink&) { StartFromMap(); };
    MapChangeTopicLink.OnClick = [this](TGameLink&) { EnterMapTopicSelection(true); };
    MapBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMapToMenuConfirm); };
    MapToMenuOKLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    MapToMenuCancelLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMap); };
    MapTopicOKLink.OnClick = [this](TGameLink&) { MapTopicChosen(); };
    MapTopicCancelLink.OnClick = [this, &form](TGameLink&) {
        ShowMapLinks(true);
        form.GameScene.SetValue(gsMap);
    };
    ContinueYesLink.OnClick = [this, &form](TGameLink&) {
        ShowMapLinks(true);
        // The counter is given the collected money before the map appears, so it does not start
        // from an older amount.
        MapMoney.SetValueNow(Params.MoneyCollected);
        form.GameScene.SetValue(gsMap);
    };
    ContinueNoLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsNoContinueConfirm); };
    NoContinueOKLink.OnClick = [this](TGameLink&) { EndCareer(); };
    NoContinueCancelLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsRestart); };
    SaveThenMenuLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
}

TCareerArea::~TCareerArea() = default;

// Chosen afresh on each call, because CurrentSubMode can change between levels; the mode table's
// career row calls this. smNormal leaves the switch and takes the return below it, as would a
// value without a case.
TRoundRules& TCareerArea::Rules() {
    switch (CurrentSubMode) {
        case TSubMode::smChallenger: return DuelRules;
        case TSubMode::smLastBullet: return LastBulletRules;
        case TSubMode::smNormal: break;
    }
    return NormalRules;
}

bool TCareerArea::InPlay() const {
    return form_.GameMode == gmCareer;
}

// StoryPage is set first because both ways of showing it read it: when the story screen is already
// up, the background is loaded directly; from another scene, the change to gsStory takes the
// picture from story.Background. Page 3 gives "Story3.dat" either way. Each page also hides the
// link and restarts its delay.
void TCareerArea::ShowStoryPage(int page) {
    StoryPage = page;
    ClickHereLink.SetVisible(false);
    StoryLinkDelayer.Start();
    if (form_.GameScene.Value() == gsStory)
        form_.LoadBackground(StoryPicture(StoryPage));
    else
        form_.GameScene.SetValue(gsStory);
}

void TCareerArea::ShowMapLinks(bool shown) {
    for (TGameLink* link : {&MapStartLink, &MapChangeTopicLink, &MapBackLink}) {
        // Hover is cleared whether showing or hiding, so a link hidden under the mouse does not
        // come back highlighted.
        link->ClearHover();
        link->SetVisible(shown);
    }
}

// ---- drawing ------------------------------------------------------------------

void TCareerArea::DrawMap() {
    Date.Draw();
    Trail.Draw();
    MapTopicCaption.Draw();
    if (MapTopicCaption.Visible)
        form_.DrawImage(img::PanelTopicTitle, MapTopicCaption.Left - 50, MapTopicCaption.Top);
    // Frame 10 of the counter's digit picture goes just before the number: for a counter at 244,
    // 420 it is drawn at 230, 422. When the catalogue lacks the picture, this step is skipped.
    if (const ImageItem* digits = form_.Images.TryFindImage(MapMoney.ImageName))
        DrawFrame(form_.Surface->Surface(), *digits, MapMoney.Left - 14, MapMoney.Top + 2, 10);
    MapMoney.Draw();
}

void TCareerArea::DrawVictory() {
    // The tick comes before the early return, since pages below 5 draw nothing here yet still have
    // to be timed. It may call NextVictoryPage, so the page is read after it.
    VictoryDelayer.Tick();
    if (Params.VictoryPage() < 5) return;
    SDL_Surface* surface = form_.Surface->Surface();
    if (const ImageItem* digits = form_.Images.TryFindImage(VictoryScore.ImageName))
        DrawFrame(surface, *digits, VictoryScore.Left - 22, VictoryScore.Top - 1, 10);
    VictoryScore.Draw();
    // Ranks count from 1 and frames from 0, so rank 1 draws frame 0; a number outside the
    // picture's frames draws nothing.
    if (const ImageItem* rank = form_.Images.TryFindImage(img::RankAlphabets))
        DrawFrame(surface, *rank, 310, 289, TCareerLevelData::MoneyRank(Params.MoneyCollected) - 1);
    if (victoryQualifies_) form_.DrawImage(img::NewHallOfFameText, 248, 387);
}

// Adds the career's own pictures to three of the round's layers and leaves the others alone. The
// three sets of rules hold this object as their Level.
void TCareerArea::DrawLayer(TRound&, TRoundLayer layer, int, int) {
    switch (layer) {
        case TRoundLayer::rlBesideHero:
            // The ordinary levels' rules draw the praise coins with the
            // other prizes; a won special level has only these.
            if (CurrentSubMode != TSubMode::smNormal) Prizes->PraiseCoins.Draw();
            break;
        case TRoundLayer::rlRewards:
            // RewardsScore starts hidden, so the layer stays empty until something shows it. The
            // other two pieces are placed from the score: with 372, 150 the digit frame is at 352,
            // 150 and the Rewards picture at 213, 157.
            if (!RewardsScore.Visible) break;
            if (const ImageItem* digits = form_.Images.TryFindImage(RewardsScore.ImageName))
                DrawFrame(form_.Surface->Surface(), *digits, RewardsScore.Left - 20,
                          RewardsScore.Top, 10);
            form_.DrawImage(img::Rewards, RewardsScore.Left - 159, RewardsScore.Top + 7);
            RewardsScore.Draw();
            break;
        case TRoundLayer::rlModeLinks:
            // The guard is ticked from drawing, in every sub-mode, so it advances with the drawn
            // frames; the results belong to ordinary levels alone.
            NarrationGuard.Tick();
            if (CurrentSubMode == TSubMode::smNormal) Results.Draw();
            break;
        default: break;
    }
}

// ---- the screens ------------------------------------------------------------

void TCareerArea::DescribeScreens(TScreenTable& screens) {
    screens.AddObject(gsMenu, &RowdysCareerLink);
    // The topic area, the narration area and the round must already exist here, since their
    // objects are put into the screens' lists.
    auto& topics = form_.Area<TTopicArea>();
    auto mapPicture = [] { return std::string(pic::Map); };

    TScreen& story = screens.Describe(gsStory);
    story.Background = [this] { return StoryPicture(StoryPage); };
    story.Music = [] { return int(mkStoryPages); };
    story.DrawsBackground = true;
    story.Objects = {&storyDelay_, &ClickHereLink};
    // Esc leaves the story for the menu; the career stays as last saved.
    story.KeyPress = [this](char c) {
        if (c == 27) {
            // Stopped so that the delay does not run out later and reveal the link.
            StoryLinkDelayer.Stop();
            form_.GameScene.SetValue(gsMenu);
        }
    };

    TScreen& map = screens.Describe(gsMap);
    map.Background = mapPicture;
    map.Music = [] { return int(mkMap); };
    map.DrawsBackground = true;
    map.Objects = {&map_, &MapChangeTopicLink, &MapStartLink, &MapBackLink};
    map.EscapeLink = &MapBackLink;

    TScreen& mapTopic = screens.Describe(gsMapTopicSel);
    mapTopic.Background = mapPicture;
    mapTopic.Music = [] { return int(mkMap); };
    mapTopic.Beneath = [] { return gsMap; };
    mapTopic.Panel = [] { return std::string(pic::MapTopicSelBG); };
    mapTopic.PanelAt = SDL_Point{182, 49};
    mapTopic.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Map); };
    mapTopic.Objects = TTopicArea::Joined({topics.BrowserControls(),
                                              topics.RandomListLinks(),
                                              {&MapTopicOKLink, &MapTopicCancelLink},
                                              topics.MakeTopicObjects()});
    mapTopic.EscapeLink = &MapTopicCancelLink;
    mapTopic.EnterLink = &MapTopicOKLink;

    TScreen& mapToMenu = screens.Describe(gsMapToMenuConfirm);
    mapToMenu.Panel = [] { return std::string(pic::QuitConfirmCareer); };
    mapToMenu.Beneath = [] { return gsMap; };
    mapToMenu.PanelAt = SDL_Point{180, 180};
    mapToMenu.Objects = {&MapToMenuOKLink, &MapToMenuCancelLink};
    mapToMenu.EscapeLink = &MapToMenuCancelLink;

    TScreen& victory = screens.Describe(gsCareerVictory);
    victory.Background = [this] { return VictoryPicture(Params.VictoryPage()); };
    victory.Music = [] { return int(mkCareerVictory); };
    victory.DrawsBackground = true;
    victory.Objects = {&victory_, &ClickHereLink};

    TScreen& restart = screens.Describe(gsRestart);
    restart.Background = [] { return std::string(pic::Restart); };
    restart.Music = [] { return int(mkGameOver); };
    restart.DrawsBackground = true;
    restart.Objects = {&ContinueYesLink, &ContinueNoLink, &SaveThenMenuLink};
    restart.EscapeLink = &SaveThenMenuLink;

    TScreen& noContinue = screens.Describe(gsNoContinueConfirm);
    // The Restart picture is set again as this screen's own background, so the question stands on
    // it without the restart screen's three links.
    noContinue.Background = [] { return std::string(pic::Restart); };
    noContinue.Panel = [] { return std::string(pic::NoContinueConfirm); };
    noContinue.DrawsBackground = true;
    noContinue.PanelAt = SDL_Point{220, 155};
    noContinue.Objects = {&NoContinueOKLink, &NoContinueCancelLink};
    noContinue.EscapeLink = &NoContinueCancelLink;

    TScreen& continueCareer = screens.Describe(gsContinueCareerConfirm);
    continueCareer.Beneath = [] { return gsMenu; };
    continueCareer.Panel = [] { return std::string(pic::ContinueConfirm); };
    continueCareer.PanelAt = SDL_Point{239, 65};
    continueCareer.Objects = {&ContinueCareerLink, &StartNewCareerLink};
    // Neither: Esc goes back to the menu, as on every other screen.
    continueCareer.KeyPress = [this](char c) {
        if (c == 27) form_.GameScene.SetValue(gsMenu);
    };

    TScreen& newCareer = screens.Describe(gsNewCareerConfirm);
    newCareer.Beneath = [] { return gsContinueCareerConfirm; };
    // This question lies over the continue question, which itself lies over the menu. The screen
    // below already uses Panel, so this picture goes into SecondPanel.
    newCareer.SecondPanel = [] { return std::string(pic::NewCareerConfirm); };
    newCareer.SecondPanelAt = SDL_Point{280, 110};
    newCareer.Objects = {&NewCareerOKLink, &NewCareerCancelLink};
    newCareer.EscapeLink = &NewCareerCancelLink;

    TScreen& conversation = screens.Describe(gsChallengerConversation);
    conversation.Panel = [] { return std::string(pic::Black); };
    conversation.PanelAt = SDL_Point{13, 30};
    conversation.Music = [] { return int(mkChallenger); };
    // The two speakers between the round's frame pieces; the keyboard waits
    // and the panel menu stays shut until they are done.
    conversation.Objects = {&form_.Area<TNarrationArea>().Conversation, &conversationFrame_,
                            &form_.Round->PanelMenuLink};
    conversation.KeyPress = [this](char c) {
        // Esc does not set the scene here, unlike in the story; LeaveConversation decides what
        // follows.
        if (c == 27) LeaveConversation();
    };
}

}  // namespace sagerun
