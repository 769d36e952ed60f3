#pragma once
// The versus mode: the character selection for a match against the
// computer or between two players, the winning scenes, and the rules of the
// two kinds of match.

#include "modes/versus/VersusComputerRules.hpp"
#include "modes/versus/VersusHumanRules.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/StillGameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TVersusArea : public TGameArea {
   public:
    explicit TVersusArea(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The selection shows the computer's challengers (true) or the human
    // players' characters.
    bool VersusComputerChosen = true;
    void ChooseComputer(bool computer);

    TVersusComputerRules ComputerRules;
    TVersusHumanRules HumanRules;
    TGameLink StartVersusLink, CharacterSelBackLink;
    TStillGameLink VsCompStillLink, VsHumanStillLink;
    TGameLink VSPlayAgainLink, VSEndGameLink;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
