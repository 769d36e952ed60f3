#include "modes/single/SingleArea.hpp"

#include "AssetNames.hpp"
#include "scenery/LocationChooserClass.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/UMain.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

TSingleArea::TSingleArea(TFormMain& form) : form_(form) {
    // The black panel over the shelf while the level changes.
    Rules.DrawCurtain = [&form] {
        form.DrawPanel(13, 30);
        form.ReleaseCanvas();
    };
    form.PlaceLink(StartSingleLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(SingleBackLink, img::CharacterSelBackLink, 20, 449);
    // The levels are not open yet; Start says so.
    StartSingleLink.Enabled = false;

    form.Area<TMenuScreens>().SinglePlayerModeLink.OnClick = [&form](TGameLink&) {
        form.GameMode = gmSinglePlayer;
        form.GameScene.SetValue(gsSingleTopicSel);
    };
    SingleBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
}

void TSingleArea::DescribeScreens(TScreenTable& screens) {
    auto& places = form_.Area<TLocationChooser>();
    auto& topics = form_.Area<TTopicScreens>();
    TScreen& select = screens.Describe(gsSingleTopicSel);
    select.Background = [] { return std::string("SingleTopicSel.dat"); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    select.Objects = TTopicScreens::Joined(
        {{&places.LocationDownLink, &places.LocationUpLink, &StartSingleLink, &SingleBackLink},
         topics.BrowserControls(),
         topics.RandomListLinks(),
         topics.MakeTopicObjects()});
    select.EscapeLink = &SingleBackLink;
}

}  // namespace sagerun
