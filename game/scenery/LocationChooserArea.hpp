#pragma once
// The place chooser of the single player and versus selections: the slide of
// the chosen place and the two arrows under it.

#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "scenery/BackgroundSlideClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TLocationChooserArea : public TGameArea {
   public:
    explicit TLocationChooserArea(TGame& form);
    void DescribeScreens(TScreenTable&) override {}

    // Before a selection shows the chooser: every place open (the mine only
    // `withMine`), a position that is locked or not offered goes back to
    // "any place"; the slide and its arrows show or hide.
    void PrepareForUse(bool visible, bool withMine = true);
    void SetVisible(bool visible);

    // The place the player chose (a random open place, drawn anew at each
    // call, when the chooser stands on "any place").
    TBackgroundKind ChosenPlace(RandomSource& random) const;
    bool RandomPlaceChosen() const { return Slide.RandomBGSelected(); }

    TBackgroundSlide Slide;
    TGameLink LocationDownLink, LocationUpLink;
};

}  // namespace sagerun
