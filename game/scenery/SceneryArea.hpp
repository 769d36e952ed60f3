#pragma once
// The life of the places and of the menus: passers-by beyond the windows and
// fences, the river's glints, falling leaves, rain over the mine, the straw
// ball of the lost town, the saloon guests and the rose lady. Nothing here
// takes input or changes a round: the area draws at the round's layers,
// listens to the round's events (the place set, a round won, a perfect
// round, a blast, the round's scene left) and gives the menus their leaves.
//
// Every object counts time only in the frames it is drawn, so its timers
// stand still while its place or menu is not on screen.

#include <array>
#include <string>

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/Stage.hpp"
#include "round/RoundRules.hpp"
#include "scenery/FallingLeavesClass.hpp"
#include "scenery/GuestClass.hpp"
#include "scenery/OutsideObjectClass.hpp"
#include "scenery/RainClass.hpp"
#include "scenery/RiverFlowClass.hpp"
#include "scenery/RoseLadyClass.hpp"
#include "scenery/StrawballClass.hpp"
#include "shell/GameArea.hpp"

namespace sagerun {

class TGame;

class TSceneryArea : public TGameArea, public TRoundPainter {
   public:
    explicit TSceneryArea(TGame& form);
    void DescribeScreens(TScreenTable&) override {}
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

    // ---- the guests
    // Which guests watch at a place: none in the lost town and the mine, one
    // left and one right guest in the saloons, one or two outdoors.
    void ChooseGuests(TBackgroundKind place);
    // A won round: with more than half the bullets left every guest
    // watching cheers, otherwise each with an even chance.
    void GuestsCheer(int bulletsLeft, int maxBullets);
    // Half the bullets rounded to the nearest, halves to even.
    static int CheerThreshold(int maxBullets);
    void HideGuests();
    // The stage's results: the two left guests keep cheering until stopped.
    void KeepCheering();
    void StopCheering();

    // The scenery's own random numbers, drawn from the game's generator
    // once at start-up: the scenery never shifts the round's draws.
    RandomSource Random;

    // Passers-by: the ordinary bar, the village, the Indian camp, the lost town.
    TOutsideObject UmbrellaLady, WalkingIndian, HorseRider, Birds, IndianCanoing, Bats;
    TRiverFlow RiverFlow;
    TFallingLeaves GameLeaves;  // the village and the Indian camp
    TFallingLeaves MenuLeaves;  // both menus (a screen object)
    TRain Rain;
    TStrawball Strawball;
    std::array<TGuest, 4> Guests;  // "Guest01".."Guest04": two left seats, two right
    TRoseLady RoseLady;

   private:
    void SetUpPassersBy();
    void SetUpGuests();
    void LoadPaths();
    void DrawBehindShelf(TBackgroundKind place, int qx, int qy);
    void DrawCover(const char* image, int x, int y);

    TGame& form_;
    const TStage& stage_;
};

}  // namespace sagerun
