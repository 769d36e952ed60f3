#pragma once
// The screens over a round: the pause, the round's panel menu and the
// leave-the-round confirmation. Their way back is always PanelBack, which
// restores the state (paused or running) the round had when the panel menu
// opened.

#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TPauseArea : public TGameArea {
   public:
    explicit TPauseArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override;

    // The panel menu over the frozen round: "Pause" from a running round,
    // "Unpause" from the pause (both at the same place).
    void ShowPanelMenu(bool fromPause);

    TGameLink GameMenuPauseLink, GameMenuUnpauseLink, GameMenuOptionsLink, GameMenuQuitLink,
        GameMenuBackLink;
    TGameLink QuitOKLink, QuitCancelLink;

   private:
    TGame& form_;
};

}  // namespace sagerun
