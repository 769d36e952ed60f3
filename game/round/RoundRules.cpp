/*
 * Holds the default behaviour of a game mode: picks become shots of the hero, input goes to the
 * keyboard, and a closing comment leads to the next round or to gsGameOver.
 */
#include "round/RoundRules.hpp"

#include "audio/MusicPlayer.hpp"
#include "round/Round.hpp"

namespace sagerun {

int TRoundRules::RoundMusic(const TRound&) const {
    return kMusicUnchanged;
}

int TRoundRules::TopicCaptionLeft(const TRound&) const {
    return TRound::kTopicCaptionLeft;
}

void TRoundRules::DrawLayer(TRound& round, TRoundLayer layer, int, int) {
    if (layer == TRoundLayer::rlModeLinks)
        for (TGameLink* link : Links()) link->Draw();
}

void TRoundRules::PickLetter(TRound& round, char letter) {
    round.Rowdy->ShootLetter(round.Bottles->ShotDirection(letter, ShotVariant()), letter);
}

void TRoundRules::AfterRoundComment(TRound& round) {
    // The pose has to end first, or the hero would enter the new round still winning or losing.
    round.Rowdy->EndPose();
    round.StartRound();
}

void TRoundRules::RoundLostCommentEnds(TRound& round) {
    round.Host.Scene().SetValue(gsGameOver);
}

void TRoundRules::MissedCommentEnds(TRound& round) {
    // Goes through the virtual method, so a mode that overrides AfterRoundComment changes this
    // case too.
    AfterRoundComment(round);
}

void TRoundRules::KeyboardMouseDown(TRound& round, int x, int y) {
    round.Keyboard.PressAt(x, y);
}

void TRoundRules::TypedKey(TRound& round, char c) {
    round.Keyboard.TypeKey(c);
}

}  // namespace sagerun
