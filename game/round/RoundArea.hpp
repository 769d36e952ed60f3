#pragma once
// The round's scene and the Guess Now dialogs over it: the entry of the
// whole phrase (gsGuessNow) and the refusal while the button is disabled
// (gsGuessNowSorry). Neither dialog draws the round beneath it: the back
// surface keeps the round's last frame, and the fuse does not burn while the
// player types.

#include "round/GuessNowInputClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TRoundArea : public TGameArea {
   public:
    explicit TRoundArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The Guess Now button (or F12): the entry opens.
    void OpenGuessNow();
    // The button while disabled (or F12): the refusal, while the keyboard is on.
    void GuessNowSorry();
    void CancelGuess();
    void SubmitGuess();

    TGuessNowInput GuessNowInput;
    TGameLink GuessNowOKLink, GuessNowCancelLink, GuessNowSorryOKLink;

   private:
    void DrawGuessNow();

    TGame& form_;
    bool showsAnswer_ = false;
};

}  // namespace sagerun
