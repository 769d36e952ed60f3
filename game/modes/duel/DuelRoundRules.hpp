#pragma once
// The rules of a duel round against a computer challenger (versus computer
// and the career's challenger levels): the player on the right with the
// hero, the challenger on the left. A miss passes the turn, a hit keeps it;
// the challenger thinks and shoots on its own turns; the first to nail the
// bar's last star wins the match.
//
// Once a round has ended no turn passes and the challenger stops thinking;
// the challenger is never asked for a letter while no bottle stands.

#include <functional>

#include "modes/duel/TwoSidedRules.hpp"

namespace sagerun {

class TChallenger;

class TDuelRoundRules : public TTwoSidedRules {
   public:
    TChallenger* Challenger = nullptr;
    // Seams in place of the challenger: asked for a letter, put back
    // before the next round.
    std::function<void()> AskChallenger;
    std::function<void()> ResetChallenger;

    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
    void RoundLive(TRound& round) override;
    void WrongPick(TRound& round) override;
    void CorrectPick(TRound& round) override;
    void AfterRoundComment(TRound& round) override;

    // The hero, the challenger and the turn marker stand where the place
    // has them in a duel (the mine leaves them be).
    void PlaceDuelists(TRound& round);

    // A letter the challenger chose is in the phrase but no longer stands
    // (the player's late letter uncovered it): shooting it would hit
    // nothing and leave the turn waiting for its time to run out.
    bool ChoiceGone(const TRound& round, char letter) const;
    // On its turn in a live round the challenger chooses anew.
    void AskAgain(TRound& round);

   protected:
    TScreenComment::TCommentKind TurnComment(const TRound& round,
                                             TActiveTurn side) const override;
    std::string Grumble(const TRound& round) const override;
    void TurnGoesTo(TRound& round, TActiveTurn side) override;
    void SideWins(TRound& round, TActiveTurn winner) override;

    // The challenger weighs the phrase and picks its next letter.
    void Ask(TRound& round);
};

// The closing of a duel or Last Bullet round until its mode decides: the
// side that fired the last letter wins it.
void CloseRoundForTheShooter(TRound& round);

}  // namespace sagerun
