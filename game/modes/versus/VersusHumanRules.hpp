#pragma once
// Two players at one computer: player 1 (left) types on the computer's
// keyboard, player 2 (right) clicks the keys on the screen. A miss passes
// the turn at once; a round goes to the side that fired the last letter.

#include <functional>

#include "round/RoundRulesClass.hpp"

namespace sagerun {

class TVersusHumanRules : public TRoundRules {
   public:
    // Where the match flow plugs in; without it the round is closed for the
    // side that fired.
    std::function<void(TActiveTurn winner)> DuelRoundWon;

    void ArrangeControls(TRound& round) override;
    TScreenComment::TCommentKind IntroComment() const override {
        return TScreenComment::ckGetReady;
    }
    void RoundLive(TRound& round) override;
    void PickLetter(TRound& round, char letter) override;
    void WrongPick(TRound&) override {}  // the pick already passed the turn
    void RoundWon(TRound& round) override;
    void AfterRoundComment(TRound& round) override;
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    void TypedKey(TRound& round, char c) override;
};

}  // namespace sagerun
