#pragma once
// Two players at one computer: player 1 (left) types on the computer's
// keyboard, player 2 (right) clicks the keys on the screen; each has a
// gunslinger who shoots his letters. A miss passes the turn at once (the
// gunslinger fires an empty shot); a round goes to the side that fired the
// letter that completed it; five rounds take the match.

#include "modes/duel/TwoSidedRules.hpp"

namespace sagerun {

class TVersusCharacter;
class TActiveControl;
class TTossCoin;

class TVersusHumanRules : public TTwoSidedRules {
   public:
    // The players' gunslingers, the input icon and the coin (the versus
    // area's). Without gunslingers a letter lands at once.
    TVersusCharacter* LeftCharacter = nullptr;
    TVersusCharacter* RightCharacter = nullptr;
    TActiveControl* Control = nullptr;
    TTossCoin* Coin = nullptr;

    TScreenComment::TCommentKind IntroComment() const override {
        return TScreenComment::ckGetReady;
    }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
    void PlaceChanged(TRound& round) override;
    void RoundLive(TRound& round) override;
    void PickLetter(TRound& round, char letter) override;
    void WrongPick(TRound&) override {}  // the pick already passed the turn
    void AfterRoundComment(TRound& round) override;
    void TurnChanged(TRound& round) override;
    void KeyboardMouseDown(TRound& round, int x, int y) override;
    void TypedKey(TRound& round, char c) override;

    TVersusCharacter* CharacterOf(TActiveTurn side) const {
        return side == TActiveTurn::atLeft ? LeftCharacter : RightCharacter;
    }
    // Both gunslingers walk back to breathing.
    void EndCelebrations();

   protected:
    TScreenComment::TCommentKind TurnComment(const TRound& round,
                                             TActiveTurn side) const override;
    std::string Grumble(const TRound& round) const override;
    void SideWins(TRound& round, TActiveTurn winner) override;

   private:
    void Refuse(TRound& round);
};

}  // namespace sagerun
