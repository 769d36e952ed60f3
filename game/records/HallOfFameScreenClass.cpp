/*
 * Connects the hall of fame scene to the menu: the menu's link opens it at table 0, and its own
 * links step to the next table or go back. The background and music are callbacks, so the music
 * follows the value of HallOfFameCaller at the time of the call.
 */
#include "records/HallOfFameScreenClass.hpp"

#include "AssetNames.hpp"
#include "shell/MenuScreensClass.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

THallOfFameScreen::THallOfFameScreen(TFormMain& form) : form_(form) {
    form.PlaceLink(HOFClickHereLink, img::ClickHereLink, 500, 422);
    form.PlaceLink(HOFNextModeLink, img::HOFNextModeLink, 365, 400);

    form.Area<TMenuScreens>().HallOfFameLink.OnClick = [this, &form](TGameLink&) {
        HallOfFameTable = 0;
        // Must be 1 before the scene changes, or the Music callback would leave the music
        // unchanged.
        HallOfFameCaller = 1;
        form.GameScene.SetValue(gsHallOfFame);
    };
    HOFClickHereLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    // The remainder keeps the number within 0 to 2: after 2 comes 0.
    HOFNextModeLink.OnClick = [this](TGameLink&) { HallOfFameTable = (HallOfFameTable + 1) % 3; };
}

void THallOfFameScreen::DescribeScreens(TScreenTable& screens) {
    TScreen& hall = screens.Describe(gsHallOfFame);
    hall.Background = [] { return std::string("HallOfFame.dat"); };
    hall.Music = [this] { return HallOfFameCaller == 1 ? int(mkMenu) : kMusicUnchanged; };
    hall.DrawsBackground = true;
    hall.Objects = {&HOFClickHereLink, &HOFNextModeLink};
    hall.EscapeLink = &HOFClickHereLink;
}

}  // namespace sagerun
