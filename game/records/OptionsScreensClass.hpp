#pragma once
// The options screen and the credits, from the main menu or from the round's
// panel menu (then their way back is the round).

#include "shell/GameAreaClass.hpp"
#include "widgets/GameCheckBoxClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TOptionsScreens : public TGameArea {
   public:
    explicit TOptionsScreens(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The screen's widgets take the current options.
    void OpenOptions(bool fromPanel);
    // Leaves the options or the credits.
    void OptionsDone();

    bool OptionsFromPanel = false;
    TGameLink OptionsDoneLink, CreditsLink, CreditsDoneLink;
    TGameLink MusicUpLink, MusicDownLink, SoundUpLink, SoundDownLink;
    TGameCheckBox SoundCheckBox, MusicCheckBox, FullScreenCheckBox;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
