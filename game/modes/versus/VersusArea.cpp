#include "modes/versus/VersusArea.hpp"

#include "AssetNames.hpp"
#include "scenery/LocationChooserClass.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/UMain.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

namespace {
std::string SelectionPicture(bool computer) {
    return computer ? "CharSelComp.dat" : "CharSelHuman.dat";
}
}  // namespace

TVersusArea::TVersusArea(TFormMain& form) : form_(form) {
    form.PlaceLink(StartVersusLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(CharacterSelBackLink, img::CharacterSelBackLink, 20, 449);
    form.PlaceLink(VsCompStillLink, img::VsCompStillLink, -7, 194);
    form.PlaceLink(VsHumanStillLink, img::VsHumanStillLink, -3, 253);
    form.PlaceLink(VSPlayAgainLink, img::VSPlayAgainLink, 298, 260);
    form.PlaceLink(VSEndGameLink, img::VSEndGameLink, 437, 260);
    // The matches are not open yet; Start says so.
    StartVersusLink.Enabled = false;

    form.Area<TMenuScreens>().VersusLink.OnClick = [this, &form](TGameLink&) {
        form.Area<TLocationChooser>().PrepareForUse(!VersusComputerChosen);
        ChooseComputer(VersusComputerChosen);
        form.GameScene.SetValue(gsVsCharacterSel);
    };
    CharacterSelBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    VsCompStillLink.OnClick = [this](TGameLink&) { ChooseComputer(true); };
    VsHumanStillLink.OnClick = [this](TGameLink&) { ChooseComputer(false); };
    VSEndGameLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
}

// The two still links are a pair of radio buttons; the selection's picture
// and the place chooser (two players choose their place) follow them.
void TVersusArea::ChooseComputer(bool computer) {
    VersusComputerChosen = computer;
    form_.Area<TLocationChooser>().SetVisible(!computer);
    VsCompStillLink.Activated = computer;
    VsHumanStillLink.Activated = !computer;
    form_.GameMode = computer ? gmVersusComputer : gmVersusHuman;
    if (form_.GameScene.Value() == gsVsCharacterSel)
        form_.LoadBackground(SelectionPicture(computer));
}

void TVersusArea::DescribeScreens(TScreenTable& screens) {
    auto& places = form_.Area<TLocationChooser>();
    auto& topics = form_.Area<TTopicScreens>();
    TScreen& select = screens.Describe(gsVsCharacterSel);
    select.Background = [this] { return SelectionPicture(VersusComputerChosen); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    select.Objects = TTopicScreens::Joined(
        {{&CharacterSelBackLink, &places.Slide, &places.LocationDownLink, &places.LocationUpLink},
         topics.BrowserControls(),
         {&VsCompStillLink, &VsHumanStillLink, &StartVersusLink},
         topics.RandomListLinks(),
         topics.MakeTopicObjects()});
    select.EscapeLink = &CharacterSelBackLink;

    for (const TGameSceneValues scene : {gsVsHumanWinning, gsVsCompWinning}) {
        TScreen& won = screens.Describe(scene);
        won.DrawsBackground = true;
        won.Objects = {&VSPlayAgainLink, &VSEndGameLink};
        won.EscapeLink = &VSEndGameLink;
    }
}

}  // namespace sagerun
