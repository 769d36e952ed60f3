/*
 * Ends a one-bullet game after a pause. TimeUp, BombLanded and BarrelHit each give the one
 * endDelayer_ a time and a trigger, DrawLayer ticks it, and the trigger shows the end links or
 * opens the won picture. A later ending therefore replaces the trigger of one still waiting.
 */
#include "modes/lastbullet/LastBulletModeRules.hpp"

#include "round/Round.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

TLastBulletModeRules::TLastBulletModeRules(TGameLink& restartLink, TGameLink& toMenuLink)
    : restart_(restartLink), toMenu_(toMenuLink) {}

void TLastBulletModeRules::ResetEnd() {
    // A delay still running from a game that was left would otherwise bring the links up in the
    // new one.
    endDelayer_.Stop();
    restart_.SetVisible(false);
    toMenu_.SetVisible(false);
    toMenu_.Left = 386;
    toMenu_.Top = 269;
}

// The delay counts the frames of the round's scene, as everything in it.
void TLastBulletModeRules::DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) {
    // Ticked on a single layer, since a tick on each layer drawn would shorten the wait.
    if (layer == TRoundLayer::rlBehindShelf) endDelayer_.Tick();
    TLastBulletRules::DrawLayer(round, layer, qx, qy);
}

void TLastBulletModeRules::ShowEndLinks(TRound& round) {
    // The held time-up caption makes way for the answer on the shelf.
    if (round.ScreenComment->Kind() == TScreenComment::ckTimeUp) round.ScreenComment->SendAway();
    restart_.SetVisible(true);
    toMenu_.SetVisible(true);
}

void TLastBulletModeRules::TimeUp(TRound& round) {
    endDelayer_.DelayTime = kLinksDelay;
    // The trigger keeps a reference to the round, which must outlive the wait.
    endDelayer_.OnTrigger = [this, &round](TDelayer&) { ShowEndLinks(round); };
    endDelayer_.Start();
}

void TLastBulletModeRules::BombLanded(TRound& round) {
    round.ShowRoundComment(TScreenComment::ckGameOver, true);
    endDelayer_.DelayTime = kLinksDelay;
    endDelayer_.OnTrigger = [this, &round](TDelayer&) { ShowEndLinks(round); };
    endDelayer_.Start();
}

void TLastBulletModeRules::BarrelHit(TRound& round) {
    round.Host.Music().PlayTrack(mkScoring);
    round.ShowRoundComment(TScreenComment::ckYouWin, true);
    endDelayer_.DelayTime = kWinDelay;
    endDelayer_.OnTrigger = [this, &round](TDelayer&) {
        toMenu_.Left = 515;
        toMenu_.Top = 422;
        toMenu_.SetVisible(true);
        round.Host.Scene().SetValue(gsLastBulletWin);
    };
    endDelayer_.Start();
}

}  // namespace sagerun
