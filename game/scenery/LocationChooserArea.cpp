/*
 * Links the two arrows and the player change to one slide: the handlers set in the constructor
 * move or reset it, PrepareForUse limits what it may show, and ChosenPlace reads the result.
 */
#include "scenery/LocationChooserArea.hpp"

#include "AssetNames.hpp"
#include "records/PlayersArea.hpp"
#include "shell/Game.hpp"

namespace sagerun {

TLocationChooserArea::TLocationChooserArea(TGame& form) {
    Slide.SetStage(form.Stage);
    Slide.Left = 254;
    Slide.Top = 406;
    form.PlaceLink(LocationDownLink, img::AudioDownLink, 223, 417);
    form.PlaceLink(LocationUpLink, img::AudioUpLink, 349, 417);
    LocationDownLink.OnClick = [this](TGameLink&) { Slide.StepBack(); };
    LocationUpLink.OnClick = [this](TGameLink&) { Slide.StepForward(); };
    // Another player starts from "any place".
    form.Area<TPlayersArea>().OnPlayerChanged.push_back(
        [this](const std::string&) { Slide.ResetToRandom(); });
}

void TLocationChooserArea::SetVisible(bool visible) {
    Slide.Visible = visible;
    LocationDownLink.SetVisible(visible);
    LocationUpLink.SetVisible(visible);
}

void TLocationChooserArea::PrepareForUse(bool visible, bool withMine) {
    Slide.LastUnlockedKind = TBackgroundKind::bgLostTown;
    Slide.WithoutMine = !withMine;
    // The arrows pass the mine by only when stepping, so a slide already resting there must be
    // reset here; positions are the kind plus 1 because 0 is any place.
    if (Slide.CurrentLocked() || (!withMine && Slide.SlidePos() == int(TBackgroundKind::bgMine) + 1))
        Slide.ResetToRandom();
    SetVisible(visible);
}

TBackgroundKind TLocationChooserArea::ChosenPlace(RandomSource& random) const {
    return Slide.SelectedKind(random);
}

}  // namespace sagerun
