/*
 * Runs the single-player game from topic selection through its levels to the game over. The
 * constructor wires the rules, the coin flow and the round's captions to the private handlers,
 * which then drive the game by events. A full scale leads to LevelCleared, which shows a caption
 * and starts the delay before StartTransfer; the caption's end brings LevelClearLeft, whose own
 * caption triggers NextLevelStarts and CurtainLifts. LevelData is shared state: LevelPlan fills it
 * and SetupPrizes reads it, so the plan has to come first.
 */
#include "modes/single/SingleArea.hpp"

#include <cmath>

#include "AssetNames.hpp"
#include "audio/MusicPlayer.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "records/GameOverArea.hpp"
#include "records/GameSaveClass.hpp"
#include "records/PlayerName.hpp"
#include "round/PlaceLayout.hpp"
#include "scenery/LocationChooserArea.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

namespace {

// An image that is not found leaves w and h as they were, so the display keeps the sizes it
// already had.
void SizeOf(const TGame& form, const std::string& name, int& w, int& h) {
    if (const ImageItem* item = form.Images.TryFindImage(name)) {
        w = ImageWidth(*item);
        h = ImageHeight(*item);
    }
}

}  // namespace

// Needs form.Round, the random source and the data folder to be in place already, as they are used
// at once.
TSingleArea::TSingleArea(TGame& form) : CoinsFlow(*form.Host.Random), form_(form) {
    TRound& round = *form.Round;
    Prizes = std::make_unique<TCoinsAndItems>(round, *form.Host.Random, form.Folders.data);
    // Rules only borrows this pointer; the area owns the prizes and has to keep them as long as
    // the rules may use them.
    Rules.Prizes = Prizes.get();
    Rules.Level = this;
    Rules.GoalReached = [this] { return Prizes->CoinScale.IsFull(); };
    Rules.LevelEnds = [this] { LevelCleared(); };
    Rules.RoundLost = [this] { GameLost(); };

    LevelDisplay.SetStage(form.Stage);
    LevelDisplay.Left = 25;
    LevelDisplay.Top = 37;
    SizeOf(form, LevelDisplay.LevelNumImg, LevelDisplay.NumWidth, LevelDisplay.NumHeight);
    SingleMoney.SetStage(form.Stage);
    SingleMoney.ImageName = img::SingleMoneyNum;
    SingleMoney.Left = 557;
    SingleMoney.Top = 36;
    SingleMoney.Increment = 3;
    SingleMoney.CenterAlign = false;
    SizeOf(form, SingleMoney.ImageName, SingleMoney.NumberWidth, SingleMoney.NumberHeight);

    CoinsFlow.SetStage(form.Stage);
    CoinsFlow.MoveRecPath = form.Folders.data;
    if (const std::string problem = CoinsFlow.LoadFlowPath(); !problem.empty())
        form.Host.Messages->ShowError(problem);
    // Each coin that leaves takes its share out of the bag; each one that
    // arrives puts it on the total, which never passes the bag's money.
    CoinsFlow.OnOneCoinFlown = [this](TCoinsFlow&) {
        // Rounding and adding 1 takes at least half a unit more than the coin's exact share, so
        // the bag runs down ahead of the total. With 100 in the bag the share is 100 / 47, about
        // 2.13, and 3 are taken per coin.
        Prizes->CoinScale.TakeMoney(std::lrint(PerCoinAmount) + 1);
    };
    CoinsFlow.OnOneCoinArrives = [this](TCoinsFlow&) {
        // The sum keeps its fractions and is cut to whole money only for display, so the cuts do
        // not add up over the coins. The cap makes the flow end exactly on TransferTotal.
        Transferred = std::min(Transferred + PerCoinAmount, double(TransferTotal));
        SingleMoney.SetValueNow(AddMoney(TransferBase, std::int64_t(Transferred)));
    };

    TransferDelayer.DelayTime = 2500;
    TransferDelayer.DXTimerInterval = form.DXTimerInterval;
    TransferDelayer.OnTrigger = [this](TDelayer&) { StartTransfer(); };

    // The caption object belongs to the round, not to this area, so each of these handlers first
    // checks InPlay and stays idle under other rules.
    round.ScreenComment->OnLevelClearFinished = [this](TScreenComment&) {
        if (InPlay()) LevelClearLeft();
    };
    round.ScreenComment->OnSingleLevelInfoTimerEnds = [this](TScreenComment&) {
        if (InPlay()) NextLevelStarts();
    };
    round.ScreenComment->OnSingleLevelInfoFinished = [this](TScreenComment&) {
        if (InPlay()) CurtainLifts();
    };

    form.PlaceLink(StartSingleLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(SingleBackLink, img::CharacterSelBackLink, 20, 449);
    form.PlaceLink(SinglePlayerModeLink, img::SinglePlayerModeLink, 311, 108);
    SinglePlayerModeLink.OnClick = [this](TGameLink&) {
        StartSinglePlayer();
    };
    StartSingleLink.OnClick = [this](TGameLink&) { BeginSingleGame(); };
    SingleBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };

}

TSingleArea::~TSingleArea() = default;

void TSingleArea::InitState() {
    Rules.LevelBlackout = false;
}

bool TSingleArea::InPlay() const {
    // Compared by address: what counts is whether this very rules object is the active one.
    return &form_.Rules() == &Rules;
}

// ---- the selection --------------------------------------------------------

void TSingleArea::StartSinglePlayer() {
    form_.GameMode = gmSinglePlayer;
    form_.Area<TLocationChooserArea>().PrepareForUse(true);
    form_.GameScene.SetValue(gsSingleTopicSel);
}

// The topic is checked and loaded before any game state changes, so a missing or unreadable one
// leaves the selection as it was. After that the order matters: LevelPlan fills LevelData,
// PrepareSingleMode clears the last game's money and prizes, SetupPrizes puts in level 1's values,
// and only then does the round start.
void TSingleArea::BeginSingleGame() {
    const std::optional<TRoundTopic> topic = form_.Area<TTopicArea>().ChosenTopic();
    if (!topic) {
        form_.Area<TTopicArea>().ShowNoTopicMessage(form_.GameScene.Value());
        return;
    }
    TRound& round = *form_.Round;
    // A topic that cannot be read is told, and the selection stays.
    if (topic->Type != TTopicTypes::tpRandomList) round.WordList->LoadTopic(topic->FileName);
    form_.GameMode = gmSinglePlayer;
    auto& places = form_.Area<TLocationChooserArea>();
    // A locked place cannot be played, so the chooser falls back to the random choice before
    // ChosenPlace is asked.
    if (places.Slide.CurrentLocked()) places.Slide.ResetToRandom();
    TLevelPlan plan = LevelPlan(1);
    // LevelPlan copies topic and place from the round, which still holds the previous ones here;
    // both are replaced by the new choice.
    plan.Topic = *topic;
    plan.Place = places.ChosenPlace(*form_.Host.Random);
    round.StartLevel(plan);
    PrepareSingleMode();
    SetupPrizes();
    round.StartRound();
    form_.GameScene.SetValue(gsMainGame);
}

// The level's plan from the level table: its bullets and its fuse; the topic
// and the place go on.
TLevelPlan TSingleArea::LevelPlan(int level) {
    const TRound& round = *form_.Round;
    // A side effect callers rely on: LevelData holds this level's values afterwards, ready for
    // SetupPrizes.
    LevelData.SetupSingleLevel(level);
    TLevelPlan plan;
    plan.Topic = round.RoundTopic;
    plan.Place = round.Place();
    plan.Bullets = LevelData.MaxBullets;
    plan.FuseTime = LevelData.DynamiteTime;
    plan.GuessNowShown = true;
    plan.WordLength = LevelData.WordLengthType;
    return plan;
}

void TSingleArea::PrepareSingleMode() {
    Rules.LevelBlackout = false;
    LevelDisplay.Visible = true;
    LevelDisplay.ResetLevelNumber();
    SingleMoney.Visible = true;
    SingleMoney.ClearValue();
    CoinsFlow.Visible = true;
    // Resetting the flow and stopping the delay cancel a transfer left over from the last game,
    // whose coins would otherwise pay into the new total.
    CoinsFlow.ResetFlow();
    TransferDelayer.Stop();
    TransferTotal = 0;
    Transferred = 0;
    Prizes->Prepare();
}

// The next level of the game: the level table's bullets, fuse and prizes.
void TSingleArea::SetupSinglePlayerLevel(int level) {
    // The argument is worked out first and loads LevelData, so SetupPrizes on the next line sees
    // the new level and not the old one.
    form_.Round->SetLevel(LevelPlan(level));
    SetupPrizes();
}

void TSingleArea::SetupPrizes() {
    Prizes->SetupLevel(LevelData.ScaleTarget, LevelData.ItemIntervalPoints, LevelData.MaxItemsNum,
                       LevelData.MaxItemKind);
    Prizes->GuessNowBonus = LevelData.GuessNowBonus;
}

// ---- the level flow ---------------------------------------------------------

// The scale is full at the end of a won round: applause, the level-clear
// caption, and a moment later the money starts to flow.
void TSingleArea::LevelCleared() {
    TRound& round = *form_.Round;
    const int left = round.Bullet.BulletsLeft;
    // One to three bullets left earn the middling clap. Four or more get the full applause, and so
    // does a level cleared with none left.
    round.Stage.SFXPlayer->PlaySound(left >= 1 && left <= 3 ? snd::ClapMiddle : snd::Applause);
    round.DynamiteTimer.StopFuseSound();
    form_.Host.Music->PlayTrack(mkScoring);
    round.ShowRoundComment(TScreenComment::ckLevelClear);
    TransferDelayer.Start();
}

void TSingleArea::StartTransfer() {
    // Taken once at the start, because the bag shrinks while the coins leave and the total must
    // still gain all it held.
    TransferTotal = Prizes->CoinScale.Money();
    CoinsFlow.StartFlow();
    const int count = CoinsFlow.CoinCount();
    // Spreading the money over three coins fewer than will fly lets the total be reached early, so
    // fractions cannot leave it short. With 50 coins and 94 in the bag each carries 94 / 47 = 2,
    // and the 47th arrival completes the sum.
    PerCoinAmount = double(TransferTotal) / std::max(1, count > 3 ? count - 3 : count);
    // Arrivals compute the total as this base plus Transferred, so it has to stay fixed during the
    // flow.
    TransferBase = SingleMoney.Target();
    Transferred = 0;
}

// The caption has gone: a black curtain over the shelf, and the next level's
// number.
void TSingleArea::LevelClearLeft() {
    TRound& round = *form_.Round;
    // The level number goes up here, before the caption is shown; NextLevelStarts later reads the
    // same number to set up the level.
    LevelDisplay.CurrentLevel += 1;
    form_.LoadPanel(pic::Black);
    // DrawLayer paints the loaded panel while this flag is set, hence the black picture is loaded
    // first.
    Rules.LevelBlackout = true;
    round.ScreenComment->SingleLevelNum = LevelDisplay.CurrentLevel;
    round.ShowRoundComment(TScreenComment::ckSingleLevelInfo);
}

void TSingleArea::NextLevelStarts() {
    TRound& round = *form_.Round;
    // Bullets, fuse and prizes have to be set before StartRound, which begins play with them.
    SetupSinglePlayerLevel(LevelDisplay.CurrentLevel);
    round.Rowdy->Reset();
    round.StartRound();
}

// The curtain lifts; on "any place" the level moves to another place.
void TSingleArea::CurtainLifts() {
    TRound& round = *form_.Round;
    Rules.LevelBlackout = false;
    auto& places = form_.Area<TLocationChooserArea>();
    if (places.RandomPlaceChosen()) {
        TBackgroundKind next = round.Place();
        // Starting from the current place makes the loop draw at least once. The limit of 60 keeps
        // it from running on when no other place turns up; the level then stays where it is.
        for (int reads = 0; reads < 60 && next == round.Place(); ++reads)
            next = places.ChosenPlace(*form_.Host.Random);
        round.SetPlace(next);
        // Broken glass and praise coins belong to the scene just left and would otherwise show up
        // in the new one.
        round.BottlePieces->ClearPieces();
        round.GroundedPieces.ClearGroundedPieces();
        Prizes->PraiseCoins.ResetPraise();
    }
    // Needed even if the place stays the same, since LevelCleared switched to the scoring track.
    form_.Host.Music->PlayTrack(PlaceLayout(round.Place()).MusicKind);
}

// The first lost level ends the game: the total and the bag's money.
void TSingleArea::GameLost() {
    // Money still in the bag counts as well, although it was never transferred: a lost level keeps
    // what it earned.
    GameOverValue = AddMoney(SingleMoney.Target(), Prizes->CoinScale.Money());
    // Recorded at once: closing the game on the game-over screen loses
    // nothing. Another game keeps topic and place.
    form_.Area<TGameOverArea>().ShowGameOver(hfSinglePlayer, GameOverValue, [this] {
        form_.GameScene.SetValue(gsSingleTopicSel);
    });
}

// ---- the single player's pieces of the round ----------------------------------

void TSingleArea::DrawMoney() {
    if (!SingleMoney.Visible) return;
    const ImageItem* digits = form_.Images.TryFindImage(SingleMoney.ImageName);
    // Both extras hang on SingleMoney.Left, so they move along with the number: at 557 the text
    // stands at 487 and frame 10 of the digits at 547.
    form_.DrawImage(img::SingleMoneyText, SingleMoney.Left - 70, SingleMoney.Top);
    if (digits)
        DrawFrame(form_.Surface->Surface(), *digits, SingleMoney.Left - 10, SingleMoney.Top, 10);
    SingleMoney.Draw();
}

void TSingleArea::DrawLayer(TRound&, TRoundLayer layer, int, int) {
    switch (layer) {
        // The delay advances only when this layer is drawn, so it stands still whenever the round
        // is not being painted.
        case TRoundLayer::rlBehindShelf: TransferDelayer.Tick(); break;
        case TRoundLayer::rlCoinScale:
            CoinsFlow.Draw();
            // Painted after the coins, so they seem to rise from inside the bag. Asked after Draw,
            // which may have just launched the first coin or landed the last.
            if (CoinsFlow.IsFlowing()) Prizes->CoinScale.DrawBagFront();
            break;
        case TRoundLayer::rlCurtain:
            if (Rules.LevelBlackout) {
                form_.DrawPanel(13, 30);
                form_.ReleaseCanvas();
            }
            break;
        case TRoundLayer::rlModeDisplays:
            LevelDisplay.Draw();
            DrawMoney();
            break;
        default: break;
    }
}

// ---- the screens ------------------------------------------------------------

void TSingleArea::DescribeScreens(TScreenTable& screens) {
    auto& places = form_.Area<TLocationChooserArea>();
    auto& topics = form_.Area<TTopicArea>();
    // The table receives pointers to this area's own links and controls, so the area has to stay
    // at its address while the screens are in use.
    screens.AddObject(gsSecondMenu, &SinglePlayerModeLink);
    TScreen& select = screens.Describe(gsSingleTopicSel);
    select.Background = [] { return std::string(pic::SingleTopicSel); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    select.Objects = TTopicArea::Joined(
        {{&places.Slide, &places.LocationDownLink, &places.LocationUpLink, &StartSingleLink, &SingleBackLink},
         topics.BrowserControls(),
         topics.RandomListLinks(),
         topics.MakeTopicObjects()});
    select.EscapeLink = &SingleBackLink;
}

}  // namespace sagerun
