#pragma once
// What a bullet round pays besides the phrase, in the single player and the
// career's ordinary levels: a coin for every uncovered letter falls onto the
// coin scale, praise coins celebrate a perfect round, the points of broken
// bottles hide prize stars, and a star uncovered brings a gun, a shotgun or a
// dynamite stick into one of the five item slots, to be clicked into the
// hero's hand, aimed and fired, or put back with the right button or Esc.
//
// The mode that plays with them hands its rules (TBulletRoundRules::Prizes)
// this object; it draws at the round's layers and follows the hero wherever
// the place puts him.

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "modes/prizes/CoinRainClass.hpp"
#include "modes/prizes/CoinScaleClass.hpp"
#include "modes/prizes/FlowingStarClass.hpp"
#include "modes/prizes/GunItemClass.hpp"
#include "modes/prizes/ItemAdderClass.hpp"
#include "modes/prizes/ItemIconClass.hpp"
#include "modes/prizes/PraiseCoinsClass.hpp"
#include "round/RoundRules.hpp"

namespace sagerun {

class TRound;

class TCoinsAndItems : public TRoundPainter {
   public:
    static constexpr int kSlots = 5;

    // The objects take the round's stage; the paths are read from `dataFolder`
    // (a path that cannot be read is told through the round's host once).
    TCoinsAndItems(TRound& round, RandomSource& random, const std::filesystem::path& dataFolder);

    TCoinScale CoinScale;
    TCoinRain CoinRain;
    TPraiseCoins PraiseCoins;
    TItemAdder ItemAdder;
    TFlowingStar FlowingStar;
    std::array<TItemIcon, kSlots> Icons;
    TGunItem GunItem;
    // Coins the scale receives when a phrase is solved with Guess Now.
    int GuessNowBonus = 20;

    // A new game: an empty scale, no coins in the air, no points, no items.
    void Prepare();
    // A new level: its goal and its items.
    void SetupLevel(int goal, int itemInterval, int maxItems, TItemIconKind maxKind);
    int HeldItemCount() const;
    void ClearItems();
    // Nothing can be picked while another item is on its way, in hand or
    // being used.
    bool ItemBusy() const;

    // ---- what the round reports (through the rules)
    void BottleScored(int points, char letter);
    void StarAcquired(SDL_Point at, TItemIconKind kind);
    void MouseMove(int x, int y);
    void MouseDown(int button, int x, int y);
    void ItemReturned();
    void PlaceChanged();
    void GuessNowSolved();
    void PerfectRound() { PraiseCoins.Praise(false); }

    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

   private:
    void TakeInHand(TItemIcon& icon, TItemIconKind kind);
    void Fire(SDL_Point target);
    void SyncIcons();

    TRound& round_;
    RandomSource& random_;
};

}  // namespace sagerun
