#pragma once
// What the rounds played in turns by two sides share (the duels against a
// challenger and the matches between two players): no bullets, no fuse and
// no guess button; the turn marker with its meter (TTurnInfo) and the score
// bar (TVersusBar); a turn caption for the side that takes the turn, in both
// directions; the waiting side's grumble; and the end of a round, which
// stops the turns and goes to the side that fired the letter that completed
// the phrase, whoever held the turn when it landed.
//
// The marker and the bar belong to the game (the duel area); the rules only
// point at them. Without a marker the turn still passes, without a bar no
// match is ever won: the round rules run on their own in tests.

#include <functional>

#include "round/RoundRules.hpp"

namespace sagerun {

class TTurnInfo;
class TVersusBar;

class TTwoSidedRules : public TRoundRules {
   public:
    TTurnInfo* TurnInfo = nullptr;
    TVersusBar* Bar = nullptr;
    // Replaces the closing of a won round (the match flow's own, in tests).
    std::function<void(TActiveTurn winner)> DuelRoundWon;
    // The match is over: the end of its closing caption (the winning
    // scenes). Without it a lost match ends the game.
    std::function<void(TActiveTurn winner)> MatchOver;

    // Turns, not bullets or a fuse, decide a duel.
    void LevelControls(TLevelPlan& plan) const override;
    // A bar of five stars reaches over the caption's "TOPIC:" label: the
    // caption moves right of it.
    int TopicCaptionLeft(const TRound& round) const override;
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
    void RoundWon(TRound& round) override;
    void WinCommentEnds(TRound& round) override;
    void RoundLostCommentEnds(TRound& round) override;
    void TurnChanged(TRound& round) override;
    void TurnTimedOut(TRound& round) override;
    void WaitingTooLong(TRound& round) override;

   protected:
    // The caption of the side that takes the turn.
    virtual TScreenComment::TCommentKind TurnComment(const TRound& round,
                                                     TActiveTurn side) const = 0;
    // The grumble of the side that waits while the other takes its time
    // ("" none).
    virtual std::string Grumble(const TRound& round) const = 0;
    // The turn is about to go to `side` (after a miss or a timeout): open or
    // close the inputs.
    virtual void TurnGoesTo(TRound& round, TActiveTurn side) {}
    // The round went to `winner` (the turns have stopped): poses, stars,
    // the caption.
    virtual void SideWins(TRound& round, TActiveTurn winner) = 0;
    // The side of the match's closing caption, when it ends.
    TActiveTurn MatchWinner() const { return matchWinner_; }
    void SetMatchWinner(TActiveTurn side) { matchWinner_ = side; }

    // The turn passes to `side` (with the reload sound, if it moves) and
    // its time runs.
    void PassTurn(TRound& round, TActiveTurn side);
    // A hit: the side on turn keeps it with its full time.
    void KeepTurn();
    void StartMeter();

   private:
    TActiveTurn matchWinner_ = TActiveTurn::atRight;
};

TActiveTurn OtherSide(TActiveTurn side);
// The shadow of the place under someone standing behind the bar.
void DrawStandShadow(TRound& round, int x, int y);

}  // namespace sagerun
