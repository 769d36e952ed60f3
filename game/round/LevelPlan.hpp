#pragma once
// What a mode decides about a level before its first round: the one value
// every mode hands to TRound::StartLevel (a new game, a new level) or
// TRound::SetLevel (the next level of the same game). Everything the round
// shows and counts for the level is here; what differs between modes is the
// values, never a second list of resets.

#include "GeneralDataClass.hpp"
#include "round/RoundTopic.hpp"

namespace sagerun {

struct TLevelPlan {
    // Where the phrases come from (a random list draws a topic each round).
    TRoundTopic Topic;
    TBackgroundKind Place = TBackgroundKind::bgOrdinaryBar;
    // Bullets given at each round start before the short-phrase bonus; the
    // row shows only where the mode spends them.
    int Bullets = 6;
    bool BulletsShown = true;
    // The fuse's full time in ms; 0: the level has no fuse (it is hidden).
    int FuseTime = 0;
    // The Guess Now button shows (it is enabled only while a guess may pay).
    bool GuessNowShown = false;
    TWordLengthTypes WordLength = TWordLengthTypes::leAny;
    // The round's MENU link can be used (a won stage takes it away).
    bool PanelMenuLink = true;
    // Who begins a round played in turns.
    TActiveTurn FirstTurn = TActiveTurn::atRight;
    // The hero stands at the shelf (two players bring their own gunslingers).
    bool HeroShown = true;
};

}  // namespace sagerun
