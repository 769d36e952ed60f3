/*
 * Wires the prize objects to the round through callbacks and passes the round's events on to them.
 * Bottle points go to ItemAdder, which asks the round to place a star; an acquired star flies
 * through FlowingStar into a slot of Icons, and a picked icon flies to the hero and ends in
 * TakeInHand. Guns then wait for GunItem's click, which leads to Fire, while the dynamite is aimed
 * by the round's own object. Stars and icons move inside Draw, so DrawLayer keeps this chain
 * running. The callbacks capture this, so the object has to stay at its address.
 */
#include "modes/prizes/CoinsAndItems.hpp"

#include <algorithm>

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/ImageList.hpp"
#include "round/Round.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

struct SlotPlace {
    int left, top, moveStep;
};
// Two slots stand on the left and three on the right; the index here is the slot number less one,
// as slot numbers run from 1.
const SlotPlace kSlotPlaces[TCoinsAndItems::kSlots] = {
    {62, 356, 35}, {102, 357, 30}, {513, 353, 25}, {553, 353, 25}, {593, 353, 28}};

// The star of a new item lands over its slot at this height.
constexpr int kStarTargetY = 416;

// Without an image list or the named picture, w and h stay as they were, so the caller's default
// size holds.
void SizeOf(const TStage& stage, const std::string& name, int& w, int& h) {
    if (!stage.DXImageList) return;
    if (const ImageItem* item = stage.DXImageList->TryFindImage(name)) {
        w = ImageWidth(*item);
        h = ImageHeight(*item);
    }
}

}  // namespace

TCoinsAndItems::TCoinsAndItems(TRound& round, RandomSource& random,
                               const std::filesystem::path& dataFolder)
    : CoinScale(random),
      CoinRain(random),
      PraiseCoins(random),
      ItemAdder(random),
      round_(round),
      random_(random) {
    const TStage& stage = round.Stage;
    CoinScale.SetStage(stage);
    CoinScale.Left = 22;
    CoinScale.Top = 214;
    SizeOf(stage, CoinScale.ScoreImg, CoinScale.NumberWidth, CoinScale.NumberHeight);
    CoinRain.SetStage(stage);
    CoinRain.OnCoinArrives = [this](TCoinRain&, char letter) {
        CoinScale.Jolt();
        // A show coin just jolts the scale: its money was already added at once in GuessNowSolved.
        if (letter != TCoinRain::kShowCoin) CoinScale.AddMoney(TBottleScore::LetterPoints(letter));
    };
    PraiseCoins.SetStage(stage);
    PraiseCoins.Path = dataFolder;
    FlowingStar.SetStage(stage);
    FlowingStar.OnTargetPosReached = [this](TFlowingStar&, TItemIconKind kind, int slot) {
        if (round_.Stage.SFXPlayer) round_.Stage.SFXPlayer->PlaySound(snd::Bonus);
        if (slot >= 1 && slot <= kSlots) Icons[std::size_t(slot - 1)].SetKind(kind);
    };
    ItemAdder.ScoreInterval = 100;
    ItemAdder.MaxItems = 5;
    ItemAdder.OnTimeForItem = [this](TItemAdder&, TItemIconKind kind) {
        // AddPoints has set the points back to zero before this call, so a star refused because
        // enough items are held is not made up later. An item still flying to the hero counts as
        // held.
        if (HeldItemCount() < ItemAdder.MaxItems) round_.Bottles->PlaceStar(kind);
    };
    for (int s = 0; s < kSlots; ++s) {
        TItemIcon& icon = Icons[std::size_t(s)];
        icon.SetStage(stage);
        icon.Left = kSlotPlaces[s].left;
        icon.Top = kSlotPlaces[s].top;
        icon.MoveStep = kSlotPlaces[s].moveStep;
        icon.Tag = s + 1;
        SizeOf(stage, icon.LightImg, icon.LightWidth, icon.LightHeight);
        icon.SetKind(TItemIconKind::ikNone);
        icon.OnPicked = [this](TItemIcon& picked, TItemIconKind kind) {
            round_.PickItem(kind, picked.Tag);
        };
        icon.OnFlowArrives = [this](TItemIcon& arrived, TItemIconKind kind) {
            TakeInHand(arrived, kind);
        };
    }
    GunItem.SetStage(stage);
    SizeOf(stage, GunItem.AimingCursorImg, GunItem.CursorWidth, GunItem.CursorHeight);
    GunItem.OnTargetConfirmed = [this](TGunItem&, SDL_Point target) { Fire(target); };
    PlaceChanged();

    std::string problems = PraiseCoins.LoadDropPaths();
    if (!problems.empty()) round.Host.ShowError(problems);
}

void TCoinsAndItems::Prepare() {
    CoinScale.ResetScale();
    CoinScale.Visible = true;
    CoinRain.ResetRain();
    PraiseCoins.ResetPraise();
    PraiseCoins.Visible = true;
    ItemAdder.Enabled = true;
    ItemAdder.ResetPoints();
    // A star left in flight would otherwise fill a slot of the new game after the icons are
    // cleared.
    FlowingStar.StopStar();
    GunItem.AimingCursor = false;
    ClearItems();
    for (TItemIcon& icon : Icons) icon.Visible = true;
}

// Items in the slots and points gathered so far carry over into the level; Prepare is what clears
// both.
void TCoinsAndItems::SetupLevel(int goal, int itemInterval, int maxItems, TItemIconKind maxKind) {
    CoinScale.GoalScore = goal;
    CoinScale.ResetScale();
    ItemAdder.ScoreInterval = itemInterval;
    ItemAdder.MaxItems = maxItems;
    ItemAdder.MaxKind = maxKind;
}

int TCoinsAndItems::HeldItemCount() const {
    return int(std::count_if(Icons.begin(), Icons.end(), [](const TItemIcon& icon) {
        return icon.Kind() != TItemIconKind::ikNone;
    }));
}

void TCoinsAndItems::ClearItems() {
    for (TItemIcon& icon : Icons) icon.SetKind(TItemIconKind::ikNone);
}

// Follows an item through its stages: on its way to the hand, being aimed, then shot or thrown.
// The icon is empty once the item reaches the hand, so from there the round, the dynamite and the
// hero are asked.
bool TCoinsAndItems::ItemBusy() const {
    const bool flying = std::any_of(Icons.begin(), Icons.end(), [](const TItemIcon& icon) {
        return icon.State() == TItemIcon::isFlying;
    });
    const auto hero = round_.Rowdy->State();
    return flying || round_.ItemAiming() || round_.Dynamite.Flying() ||
           hero == TRowdy::rsGunShot || hero == TRowdy::rsShotgunShot ||
           hero == TRowdy::rsThrowing;
}

void TCoinsAndItems::SyncIcons() {
    const bool open = round_.ItemsEnabled && !ItemBusy();
    for (TItemIcon& icon : Icons) icon.Enabled = open;
}

// ---- what the round reports ---------------------------------------------------

void TCoinsAndItems::BottleScored(int points, char letter) {
    ItemAdder.AddPoints(points);
    CoinRain.DropCoin(letter);
}

// The star goes to an empty slot if one is found (the last slot drawn when
// all are full: its item is replaced).
void TCoinsAndItems::StarAcquired(SDL_Point at, TItemIconKind kind) {
    int slot = 0;
    for (int tries = 0; tries < 100; ++tries) {
        slot = random_.RandInt(kSlots) + 1;
        if (Icons[std::size_t(slot - 1)].Kind() == TItemIconKind::ikNone) break;
    }
    // A hundred random draws can still miss a lone free slot, so a sweep from slot 1 settles it;
    // when the sweep finds none, the last drawn slot stands.
    if (Icons[std::size_t(slot - 1)].Kind() != TItemIconKind::ikNone)
        for (int s = 1; s <= kSlots; ++s)
            if (Icons[std::size_t(s - 1)].Kind() == TItemIconKind::ikNone) {
                slot = s;
                break;
            }
    if (round_.Stage.SFXPlayer) round_.Stage.SFXPlayer->PlaySound(snd::Dingy);
    FlowingStar.LaunchStar(at, {Icons[std::size_t(slot - 1)].Left + 6, kStarTargetY}, slot, kind);
}

void TCoinsAndItems::MouseMove(int x, int y) {
    SyncIcons();
    for (TItemIcon& icon : Icons) icon.HoverAt(x, y);
    GunItem.AimAt(x, y);
}

void TCoinsAndItems::MouseDown(int button, int x, int y) {
    // Synced before ClickAt can end the aim, so the click that fires does not find the icons newly
    // opened by that shot and pick an item as well.
    SyncIcons();
    GunItem.ClickAt(button);
    // Enabled is not refreshed inside this loop, yet one click picks one item at most:
    // neighbouring slots are at least 40 pixels apart, and no kind's box reaches more than 36
    // pixels right of its slot.
    for (TItemIcon& icon : Icons) icon.ClickAt(x, y, button);
}

// The item reached the hero's hand: he readies it and the aim starts from the
// middle of the shelf. A round that ended meanwhile gets the item back into
// its slot instead.
void TCoinsAndItems::TakeInHand(TItemIcon& icon, TItemIconKind kind) {
    TRound& round = round_;
    if (round.RoundState() != TRoundState::rsLive) {
        icon.SetKind(kind);
        round.ForgetPickedItem();
        return;
    }
    const TShelf& shelf = round.Stage.Shelf;
    const SDL_Point middle{shelf.BottlesX + 8 * shelf.BottlesGap, shelf.BottomBottlesY};
    switch (kind) {
        case TItemIconKind::ikGun:
        case TItemIconKind::ikShotGun:
            GunItem.GunItemType =
                kind == TItemIconKind::ikGun ? TGunItemType::guGun : TGunItemType::guShotGun;
            GunItem.AimingCursor = true;
            GunItem.AimAt(middle.x, middle.y);
            if (kind == TItemIconKind::ikGun)
                round.Rowdy->ReadyGun();
            else
                round.Rowdy->ReadyShotgun();
            break;
        case TItemIconKind::ikDynamite:
            round.Rowdy->ReadyDynamite();
            round.Dynamite.SetAiming(true);
            round.Dynamite.MoveCursor(middle.x, middle.y);
            break;
        case TItemIconKind::ikNone: return;
    }
    // The cursor's faint copy flies from the icon to the bottles.
    round.AimingShadow.StartFlight(icon.Left, icon.Top, middle.x, middle.y);
    // The aiming mark takes the pointer's place. The arrow is set first so that the hand shape
    // left by hovering does not come back when the pointer is shown again.
    if (round.Stage.Cursor) {
        round.Stage.Cursor->SetArrow();
        round.Stage.Cursor->Hidden = true;
    }
    round.Host.ShowCursor();
    // The real mouse goes to the point where the aim was started, so the next small move does not
    // make the mark jump.
    round.Host.WarpMouse(middle.x, middle.y);
}

void TCoinsAndItems::Fire(SDL_Point target) {
    TRound& round = round_;
    if (round.Stage.Cursor) round.Stage.Cursor->Hidden = false;
    round.Host.ShowCursor();
    if (GunItem.GunItemType == TGunItemType::guGun)
        round.Rowdy->FireGun(target);
    else
        round.Rowdy->FireShotgun(target);
    if (round.Stage.SFXPlayer) round.Stage.SFXPlayer->PlaySound(snd::Revolver);
}

void TCoinsAndItems::ItemReturned() {
    GunItem.AimingCursor = false;
    // Relies on the round still remembering the picked slot and kind, so it must run before they
    // are forgotten. A slot outside 1 to 5 or the kind ikNone puts nothing back.
    const int slot = round_.PickedItemSlot;
    if (slot >= 1 && slot <= kSlots && round_.PickedItemKind != TItemIconKind::ikNone)
        Icons[std::size_t(slot - 1)].SetKind(round_.PickedItemKind);
}

// The praise coins' paths were recorded for the hero at (273, 165); the items
// fly to his hand wherever he stands.
void TCoinsAndItems::PlaceChanged() {
    const TRowdy& hero = *round_.Rowdy;
    // A hero at (300, 165) shifts the praise coins 27 pixels to the right and none down.
    PraiseCoins.RowdyAdjustX = hero.Left - 273;
    PraiseCoins.RowdyAdjustY = hero.Top - 165;
    if (round_.Place() == TBackgroundKind::bgFancyBar) PraiseCoins.RowdyAdjustY += 12;
    for (TItemIcon& icon : Icons) icon.SetRowdyPos(hero.Left, hero.Top);
}

void TCoinsAndItems::GuessNowSolved() {
    CoinScale.AddMoney(GuessNowBonus);
    for (int i = 0; i < 10; ++i) CoinRain.DropCoin(TCoinRain::kShowCoin);
}

void TCoinsAndItems::DrawLayer(TRound&, TRoundLayer layer, int, int) {
    switch (layer) {
        case TRoundLayer::rlBesideBartender: GunItem.Draw(); break;
        case TRoundLayer::rlBesideHero: PraiseCoins.Draw(); break;
        case TRoundLayer::rlCoinScale:
            CoinScale.Draw();
            CoinRain.Draw();
            break;
        case TRoundLayer::rlItems:
            // Painting this layer twice in a frame would double the speed of the icons and the
            // star, since their Draw also moves them.
            SyncIcons();
            for (TItemIcon& icon : Icons) icon.Draw();
            // Drawn after the icons, so the star lies over its slot, and an item it delivers first
            // shows in the next frame.
            FlowingStar.Draw();
            break;
        default: break;
    }
}

}  // namespace sagerun
