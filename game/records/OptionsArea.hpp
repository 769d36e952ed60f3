#pragma once
// The options screen and the credits, from the main menu or from the round's
// panel menu (then their way back is the round); the options file
// ("Options.dat") itself. Every change on the screen is applied and kept at
// once: a tick, a volume step.

#include "shell/GameArea.hpp"
#include "widgets/AudioScrollClass.hpp"
#include "widgets/GameCheckBoxClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TOptionsArea : public TGameArea {
   public:
    explicit TOptionsArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    // Reads the options, before they are applied and before the player list
    // takes its player from them.
    std::string ReadFiles() override;
    std::string Closing() override;

    // The screen's widgets take the current options.
    void OpenOptions(bool fromPanel);
    // Leaves the options or the credits.
    void OptionsDone();

    bool OptionsFromPanel = false;
    TGameLink OptionsDoneLink, CreditsLink, CreditsDoneLink;
    TGameLink MusicUpLink, MusicDownLink, SoundUpLink, SoundDownLink;
    TGameCheckBox SoundCheckBox, MusicCheckBox, FullScreenCheckBox;
    TAudioScroll MusicScroll, SoundScroll;

   private:
    void SoundTicked();
    void MusicTicked();
    void FullScreenTicked();
    void MusicVolumeMoved();
    void SoundVolumeMoved();

    TGame& form_;
};

}  // namespace sagerun
