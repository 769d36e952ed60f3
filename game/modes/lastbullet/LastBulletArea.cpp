#include "modes/lastbullet/LastBulletArea.hpp"

#include "AssetNames.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/UMain.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

TLastBulletArea::TLastBulletArea(TFormMain& form)
    : Rules(LastBulletRestartLink, LastBulletToMenuLink), form_(form) {
    form.PlaceLink(StartLastBulletLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(LastBulletBackLink, img::CharacterSelBackLink, 20, 449);
    form.PlaceLink(LastBulletHintOKLink, img::OKLink, 283, 213);
    form.PlaceLink(LastBulletRestartLink, img::LastBulletRestartLink, 263, 269, false, true);
    form.PlaceLink(LastBulletToMenuLink, img::LastBulletToMenuLink, 515, 422);
    // The mode's levels are not open yet; Start says so.
    StartLastBulletLink.Enabled = false;

    form.Area<TMenuScreens>().LastBulletLink.OnClick = [&form](TGameLink&) {
        form.GameMode = gmLastBullet;
        form.GameScene.SetValue(gsLastBulletTopicSel);
    };
    LastBulletBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    LastBulletToMenuLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    LastBulletRestartLink.OnClick = [&form](TGameLink&) {
        form.GameScene.SetValue(gsLastBulletTopicSel);
    };
}

void TLastBulletArea::DescribeScreens(TScreenTable& screens) {
    auto& topics = form_.Area<TTopicScreens>();
    TScreen& select = screens.Describe(gsLastBulletTopicSel);
    select.Background = [] { return std::string("LBTopicSel.dat"); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    select.Objects = TTopicScreens::Joined({{&StartLastBulletLink, &LastBulletBackLink},
                                            topics.BrowserControls(),
                                            topics.RandomListLinks(),
                                            topics.MakeTopicObjects()});
    select.EscapeLink = &LastBulletBackLink;

    TScreen& won = screens.Describe(gsLastBulletWin);
    won.Background = [] { return std::string("LastBulletWin.dat"); };
    won.DrawsBackground = true;
    won.Objects = {&LastBulletToMenuLink};
    won.EscapeLink = &LastBulletToMenuLink;

    TScreen& hint = screens.Describe(gsLastBulletHint);
    hint.PanelAt = SDL_Point{190, 103};
    hint.Objects = {&LastBulletHintOKLink};
    hint.EnterLink = &LastBulletHintOKLink;
}

}  // namespace sagerun
