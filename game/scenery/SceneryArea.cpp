/*
 * Sets up the scenery objects and ties them to the round. The constructor gives the objects their
 * stage, fills in the passers-by and guests from tables, loads the recorded paths and then adds
 * its callbacks to the round's lists. From then on the round drives the area, through those events
 * and through its painter list. The callbacks hold the area, the game and the round by pointer or
 * reference, so these must live as long as the callbacks can be called.
 */
#include "scenery/SceneryArea.hpp"

#include "AssetNames.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "round/Round.hpp"
#include "shell/Game.hpp"

namespace sagerun {

// Members are built in the order of the header, not of this list, so Random must stay declared
// above the objects that receive it. The game's random source, stage and round must exist already,
// as they are used here.
TSceneryArea::TSceneryArea(TGame& form)
    : Random(form.Host.Random->engine()()),
      UmbrellaLady(Random),
      WalkingIndian(Random),
      HorseRider(Random),
      Birds(Random),
      IndianCanoing(Random),
      Bats(Random),
      RiverFlow(Random),
      GameLeaves(Random),
      MenuLeaves(Random),
      Rain(Random),
      Strawball(Random),
      form_(form),
      stage_(form.Stage) {
    // The guests are not in this list; SetUpGuests gives them their stage.
    for (TStageObject* o : std::initializer_list<TStageObject*>{
             &UmbrellaLady, &WalkingIndian, &HorseRider, &Birds, &IndianCanoing, &Bats, &RiverFlow,
             &GameLeaves, &MenuLeaves, &Rain, &Strawball, &RoseLady})
        o->SetStage(form.Stage);
    SetUpPassersBy();
    SetUpGuests();

    GameLeaves.Path = form.Folders.data;
    GameLeaves.MoveRecName = "FallLeaf";
    MenuLeaves.Path = form.Folders.data;
    MenuLeaves.MoveRecName = "MenuLeaf";
    MenuLeaves.Pauses.SetInterval1(4000);
    MenuLeaves.Pauses.Interval2 = 10000;
    MenuLeaves.TriggerSequence = "10000010000100001000010000001001000000000001";
    Strawball.Path = form.Folders.data;
    // Must follow the settings above: the straw ball, for one, builds its file name from Path.
    LoadPaths();

    TRound& round = *form.Round;
    // Capturing round by reference binds to the TRound itself, not to the local name, so the
    // callback still works after the constructor has returned.
    Rain.OnLightning = [&form, &round](TRain&) {
        form.SFXPlayer->PlaySound(snd::Thunder);
        round.MineFlash.Flash();
    };
    round.Painters.push_back(this);
    // A new place: its guests, and nobody left over from the last one.
    round.OnPlaceChanged.push_back([this, &form](TBackgroundKind place) {
        StopCheering();
        RoseLady.Stop();
        // The rules are asked at each change of place, so a change in them takes effect with the
        // next place.
        if (form.Rules().GuestsWatch())
            ChooseGuests(place);
        else
            HideGuests();
    });
    // The bullets are read when the round is won, not when the callback is added.
    round.OnRoundWon.push_back(
        [this, &round] { GuestsCheer(round.Bullet.BulletsLeft, round.Bullet.MaxCount); });
    round.OnPerfect.push_back([this] { RoseLady.Start(); });
    round.OnExplosion.push_back([this] {
        for (TGuest& guest : Guests) guest.Gasp();
    });
    // These are the sounds begun by the canoe's OnAppear and the rain's OnLightning.
    round.OnSoundsStop.push_back([&form] {
        form.SFXPlayer->StopSound(snd::River);
        form.SFXPlayer->StopSound(snd::Thunder);
    });
}

void TSceneryArea::SetUpPassersBy() {
    // who is a reference, so the loop below writes straight into the area's own objects. That ties
    // the table to this object, and it must not be made static like the guests' table.
    struct Setup {
        TOutsideObject& who;
        const char* image;
        const char* steps;
        int interval1, interval2, start, end, y, step;
    };
    // In each row the start lies to the right of the end, for the horse rider 361 and -40, while
    // the step is a positive number.
    const Setup setups[] = {
        {HorseRider, img::HorseRider, "1122334455667788", 57000, 102000, 361, -40, 163, 3},
        {UmbrellaLady, img::UmbrellaLady, "111222333444", 49000, 123000, 102, -10, 99, 1},
        {WalkingIndian, img::WalkingIndian, "111222333444", 42000, 103000, 94, -40, 128, 2},
        {Birds, img::Birds, "1111", 58000, 103000, 640, 150, 34, 1},
        // The bats fly in from behind the right post of the frame rather
        // than popping up in the open sky.
        {Bats, img::Bats, "1122", 68000, 119000, 624, -60, 36, 2},
        {IndianCanoing, img::IndianCanoing, "22221111333333333333331111", 91000, 149000, 73, -50,
         156, 1},
    };
    for (const Setup& s : setups) {
        s.who.ImageName = s.image;
        s.who.SetAnimSeq(s.steps);
        s.who.Waits.SetInterval1(s.interval1);
        s.who.Waits.Interval2 = s.interval2;
        s.who.HorzStartPos = s.start;
        s.who.HorzEndPos = s.end;
        s.who.VertPos = s.y;
        s.who.MoveStep = s.step;
    }
    // The river is heard when the canoe comes into view.
    IndianCanoing.OnAppear = [this](TOutsideObject&) { form_.SFXPlayer->PlaySound(snd::River); };
}

void TSceneryArea::SetUpGuests() {
    struct Setup {
        const char* image;
        int left, top;
        bool breathA;
        const char* cheer;
        int keepFrom, keepTo;
    };
    // The row number is the index into Guests, so the order matters: two left seats, then two
    // right.
    static const Setup setups[4] = {
        {img::Guest01, 130, 228, true,
         "22223334443334443334443334443334443334443334443334443332222", 5, 10},
        {img::Guest02, 131, 229, true,
         "22223334443334443334443334443334443334443334443334443334443334443332222", 5, 10},
        {img::Guest03, 476, 216, false, "11111122223334443334443334443334443334443332222", 11, 16},
        {img::Guest04, 476, 229, false, "11111111122223334443334443334443332222", 14, 19},
    };
    for (int i = 0; i < 4; ++i) {
        TGuest& g = Guests[i];
        g.SetStage(form_.Stage);
        g.ImageName = setups[i].image;
        g.Left = setups[i].left;
        g.Top = setups[i].top;
        g.BreathSeq = setups[i].breathA ? GuestBreathA() : GuestBreathB();
        g.CheerAnimSeq = setups[i].cheer;
        // The two positions mark one whole turn of the repeated 333444 in the cheer string.
        // Counted from 1, the first guest has four 2s and then the turn at 5 to 10; the third has
        // ten digits before it, so 11 to 16. A longer or shorter lead-in must move both numbers.
        g.KeepCheerFrameStartPos = setups[i].keepFrom;
        g.KeepCheerFrameEndPos = setups[i].keepTo;
    }
}

// A path that cannot be read is told once; its leaves or the ball stay away
// and the game goes on.
void TSceneryArea::LoadPaths() {
    // Filling the array makes the three load calls in order, so every path is tried before the
    // first message appears. An empty problem means success; two failures give two messages.
    const struct {
        std::string problem;
        const char* consequence;
    } loads[] = {
        {GameLeaves.LoadPaths(), "some leaves of the village and the Indian camp will not fall"},
        {MenuLeaves.LoadPaths(), "some leaves of the menus will not fall"},
        {Strawball.LoadPath(), "the straw ball of the lost town will not roll"},
    };
    for (const auto& load : loads)
        if (!load.problem.empty())
            form_.Host.Messages->ShowError(load.problem + "; " + load.consequence + ".");
}

}  // namespace sagerun
