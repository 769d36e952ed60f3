/*
 * Creates the duel's objects and connects their events to the round. Handlers look up the round's
 * rules when an event fires, so a change of mode needs no new wiring. Attach works the other way,
 * giving a mode's rules pointers to these objects.
 */
#include "modes/duel/DuelArea.hpp"

#include "gfx/ImageList.hpp"
#include "shell/Game.hpp"

namespace sagerun {

// TurnInfo is built on the round's own ActiveTurn, so form.Round must exist before this area.
TDuelArea::TDuelArea(TGame& form)
    : Challenger(*form.Host.Random), TurnInfo(form.Round->ActiveTurn) {
    TRound& round = *form.Round;
    Challenger.SetStage(form.Stage);
    Challenger.Left = 150;
    Challenger.Top = 170;
    Challenger.SetBanditType(TBanditTypes::bdIndian);
    // Without the image the balloon keeps its default size of 53 by 29.
    if (const ImageItem* balloon = form.Images.TryFindImage(Challenger.ThinkBalloonImg)) {
        Challenger.WaitBalloonWidth = balloon->FrameWidth();
        Challenger.WaitBalloonHeight = balloon->FrameHeight();
    }
    // The challenger's letters come from the left. A letter the player has
    // uncovered meanwhile hits nothing: the challenger chooses again.
    Challenger.OnGuess = [&round](TChallenger&, char letter) {
        // Under rules that are not a duel's the cast gives null, and the letter goes straight to
        // the round.
        auto* duel = dynamic_cast<TDuelRoundRules*>(&round.Rules());
        if (duel && duel->ChoiceGone(round, letter)) {
            duel->AskAgain(round);
            return;
        }
        round.LetterShotLands(letter, TActiveTurn::atLeft);
    };
    // Nobody thinks or waits for a turn in a round that was left.
    round.OnRoundLeft.push_back([this] {
        Challenger.StopThinking();
        TurnInfo.StopMeter();
    });

    TurnInfo.SetStage(form.Stage);
    TurnInfo.Top = 323;
    TurnInfo.MeterTime = 15000;
    TurnInfo.OnTurnChange = [&round](TTurnInfo&) { round.Rules().TurnChanged(round); };
    TurnInfo.OnMeterEmpty = [&round](TTurnInfo&) { round.Rules().TurnTimedOut(round); };
    TurnInfo.OnWaitTooLong = [&round](TTurnInfo&) { round.Rules().WaitingTooLong(round); };

    VersusBar.SetStage(form.Stage);
    VersusBar.Left = 25;
    VersusBar.Top = 10;
    VersusBar.MaxDots = 5;
    if (const ImageItem* slot = form.Images.TryFindImage(VersusBar.ProgressBGImg))
        VersusBar.ProgressBGWidth = slot->FrameWidth();
}

void TDuelArea::Attach(TTwoSidedRules& rules) {
    // The rules only borrow these pointers; the area must outlive their use.
    rules.TurnInfo = &TurnInfo;
    rules.Bar = &VersusBar;
}

void TDuelArea::Attach(TDuelRoundRules& rules) {
    // The cast selects the other overload; without it this function would call itself endlessly.
    Attach(static_cast<TTwoSidedRules&>(rules));
    rules.Challenger = &Challenger;
}

}  // namespace sagerun
