#pragma once
// The splash, the main menu, the second menu and the quit-the-game
// confirmation, with the menus' decorations (the hero and his eyes, the title,
// the distributor's logo, the welcome line). The menu links that lead into a
// game mode or another area are wired by that area.

#include <memory>

#include "shell/AdsLinkClass.hpp"
#include "shell/GameAreaClass.hpp"
#include "shell/GameTitleClass.hpp"
#include "shell/MenuRowdyEyesClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"
#include "widgets/StillImageClass.hpp"

namespace sagerun {

class TFormMain;

class TMenuScreens : public TGameArea {
   public:
    explicit TMenuScreens(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // Main menu.
    TGameLink RowdysCareerLink, PlayNowLink, OptionsLink, HallOfFameLink, QuitLink,
        ChangePlayerLink;
    // Second menu.
    TGameLink LastBulletLink, SinglePlayerModeLink, VersusLink, Menu2BackLink;
    // Quit-the-game confirmation.
    TGameLink QuitProgOKLink, QuitProgCancelLink;

    std::unique_ptr<TGameTitle> GameTitle;
    TMenuRowdyEyes MenuRowdyEyes;
    TAdsLink AdsLink;

   private:
    TFormMain& form_;
    TStillImage menuRowdy_;
    TPainter welcome_;
};

}  // namespace sagerun
