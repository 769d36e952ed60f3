#pragma once
// The splash, the main menu, the second menu and the quit-the-game
// confirmation, with the menus' decorations (the hero and his eyes, the title,
// the distributor's logo, the welcome line). The links that lead into a
// game mode are the mode's own, added to these screens by the mode; the
// links into the records' screens are wired by those areas.

#include <memory>

#include "shell/AdsLinkClass.hpp"
#include "shell/GameArea.hpp"
#include "shell/GameTitleClass.hpp"
#include "shell/MenuRowdyEyesClass.hpp"
#include "widgets/GameLinkClass.hpp"
#include "widgets/PainterClass.hpp"
#include "widgets/StillImageClass.hpp"

namespace sagerun {

class TGame;

class TMenuArea : public TGameArea {
   public:
    explicit TMenuArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;

    // Main menu (the career adds its link).
    TGameLink PlayNowLink, OptionsLink, HallOfFameLink, QuitLink, ChangePlayerLink;
    // Second menu (each mode adds its link).
    TGameLink Menu2BackLink;
    // Quit-the-game confirmation.
    TGameLink QuitProgOKLink, QuitProgCancelLink;

    std::unique_ptr<TGameTitle> GameTitle;
    TMenuRowdyEyes MenuRowdyEyes;
    TAdsLink AdsLink;

   private:
    TGame& form_;
    TStillImage menuRowdy_;
    TPainter welcome_;
};

}  // namespace sagerun
