/*
 * Places the links of the player selection and its two dialogs and describes how the three screens
 * stack: the add and delete dialogs lie over the selection, which lies over the menu.
 * ActivePlayerName is emptied by InitState and takes the selected name when the selection screen
 * is entered.
 */
#include "records/PlayerScreensClass.hpp"

#include "AssetNames.hpp"
#include "shell/UMain.hpp"

namespace sagerun {

TPlayerScreens::TPlayerScreens(TFormMain& form) : form_(form) {
    form.PlaceLink(NewUserLink, img::NewUserLink, 73, 426);
    form.PlaceLink(DeleteUserLink, img::DeleteUserLink, 130, 426);
    form.PlaceLink(SelectUserLink, img::SelectUserLink, 232, 425);
    form.PlaceLink(OKNameLink, img::OKNameLink, 396, 385);
    form.PlaceLink(CancelNameLink, img::CancelNameLink, 228, 386);
    form.PlaceLink(DelUserOKLink, img::GameQuitOKLink, 216, 323);
    form.PlaceLink(DelUserCancelLink, img::GameQuitCancelLink, 329, 323);
}

void TPlayerScreens::InitState() {
    ActivePlayerName.clear();
}

void TPlayerScreens::DescribeScreens(TScreenTable& screens) {
    TScreen& select = screens.Describe(gsUserSelect);
    select.Panel = [] { return std::string("UserSelect.dat"); };
    select.Enter = [this] {
        // With no selected name to copy, ActivePlayerName keeps what it held before.
        if (form_.SelectedPlayerName) ActivePlayerName = *form_.SelectedPlayerName;
    };
    select.Beneath = [] { return gsMenu; };
    select.PanelAt = SDL_Point{50, 252};
    select.Objects = {&NewUserLink, &DeleteUserLink, &SelectUserLink};

    TScreen& add = screens.Describe(gsAddPlayer);
    // The dialogs use SecondPanel and leave Panel unset, while the selection beneath uses Panel.
    add.SecondPanel = [] { return std::string("AddUser.dat"); };
    add.Beneath = [] { return gsUserSelect; };
    add.SecondPanelAt = SDL_Point{200, 300};
    add.Objects = {&OKNameLink, &CancelNameLink};
    add.EscapeLink = &CancelNameLink;
    add.EnterLink = &OKNameLink;

    TScreen& del = screens.Describe(gsDelUserConfirm);
    del.SecondPanel = [] { return std::string("DelUserConfirm.dat"); };
    del.Beneath = [] { return gsUserSelect; };
    del.SecondPanelAt = SDL_Point{192, 239};
    del.Objects = {&DelUserOKLink, &DelUserCancelLink};
    // Unlike the add dialog, this one sets no EnterLink, so Enter is given no link that would
    // confirm the deletion.
    del.EscapeLink = &DelUserCancelLink;
}

}  // namespace sagerun
