#pragma once
// The versus mode: the character selection for a match against the
// computer or between two players, the match itself (the setup, the coin
// toss, the end of each match) and the winning scenes with the tally; the
// rules of the two kinds of match.
//
// The challenger, the turn marker and the score bar are the duel area's
// (shared with the career's challenger levels); the gunslingers, the coin,
// the input icon and the tallies are this mode's own.

#include <optional>
#include <string>

#include "GeneralDataClass.hpp"
#include "modes/versus/ActiveControlClass.hpp"
#include "modes/versus/TossCoinClass.hpp"
#include "modes/versus/VSCompChallengersClass.hpp"
#include "modes/versus/VSHumanCharactersClass.hpp"
#include "modes/versus/VSStatisticsClass.hpp"
#include "modes/versus/VersusCharacterClass.hpp"
#include "modes/versus/VersusComputerRules.hpp"
#include "modes/versus/VersusHumanRules.hpp"
#include "records/HighScoresClass.hpp"
#include "shell/GameArea.hpp"
#include "shell/GameSceneClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"
#include "widgets/StillGameLinkClass.hpp"

namespace sagerun {

class TGame;
class TDuelArea;

class TVersusArea : public TGameArea {
   public:
    explicit TVersusArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    std::string Closing() override;

    // ---- the selection
    // The selection shows the computer's challengers (true) or the human
    // players' gunslingers.
    bool VersusComputerChosen = true;
    void EnterSelection();
    void ChooseComputer(bool computer);

    // ---- the match
    // Start: the chosen topic and the match against the chosen side.
    void StartVersus();
    // A new match with the same sides (the tallies go on counting).
    void PlayAgain();
    // Leaves to the menu; a result against the computer is offered to the
    // hall of fame.
    void EndGame();
    // The place of a match between two players: the chooser's (which does
    // not offer the mine: it has no room for two gunslingers).
    TBackgroundKind HumanMatchPlace();
    // Round wins that take a match.
    static constexpr int kMatchStars = 5;

    // Whether the player's won matches would enter it, judged when the
    // winning scene was entered.
    bool NewHallOfFame = false;

    TVersusComputerRules ComputerRules;
    TVersusHumanRules HumanRules;
    TGameLink VersusLink;  // the way in from the second menu
    TGameLink StartVersusLink, CharacterSelBackLink;
    TStillGameLink VsCompStillLink, VsHumanStillLink;
    TGameLink VSPlayAgainLink, VSEndGameLink;

    TVSCompChallengers Challengers;
    TVSHumanCharacters Characters;
    TVersusCharacter LeftCharacter, RightCharacter;  // player 1, player 2
    TTossCoin TossCoin;
    TActiveControl ActiveControl;
    TVSStatistics HumanTally, ComputerTally;

   private:
    TDuelArea& Duel();
    void StartMatch(const TLevelPlan& plan, bool toss = true);
    void MatchOver(bool computer, TActiveTurn winner);
    void ShowWinningScene(TGameSceneValues scene, TVSStatistics& tally, const std::string& picture);
    void PlayPlaceMusic();
    THighScores& HallOfFame();
    void RecordComputerTally();

    TGame& form_;
    std::string winningPicture_;
    // A match against the computer has ended since the tally was written.
    bool tallyPending_ = false;
    // Who won the pending count (none: no player was chosen).
    std::optional<std::string> tallyPlayer_;
    TPainter hallOfFameSign_;
};

}  // namespace sagerun
