#pragma once
// The player selection over the main menu, the new player's name entry and
// the deletion confirmation; the player list itself ("Names.dat") and the
// first start, when the first player must be named.

#include <functional>
#include <string>
#include <vector>

#include "records/NameInputClass.hpp"
#include "records/NameListClass.hpp"
#include "records/NameListViewClass.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TPlayersArea : public TGameArea {
   public:
    explicit TPlayersArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override;
    // Reads the player list and selects the player the options remember.
    std::string ReadFiles() override;
    // An empty list: the first player is named before anything else.
    void SplashEnded() override;
    std::string Closing() override;

    // OK of the name entry (the link or Enter).
    void ConfirmName();
    // "Select": the selected player becomes the menu's player.
    void SelectPlayer();
    // OK of the deletion: the player's files and name go.
    void DeletePlayer();

    TNameList NameList;
    TNameInput NameInput;

    // The menu's player when the selection opened.
    std::string ActivePlayerName;
    // The menu was entered with an empty player list: the first player must
    // be named, and from then on a new name leads straight to the menu.
    bool FirstRunNaming = false;
    // Another player became the menu's player (the career, the topic browser
    // and the place chooser start over for him).
    std::vector<std::function<void(const std::string& name)>> OnPlayerChanged;

    TGameLink NewUserLink, DeleteUserLink, SelectUserLink;
    TGameLink OKNameLink, CancelNameLink;
    TGameLink DelUserOKLink, DelUserCancelLink;

   private:
    // The form's selected name follows the list.
    void FollowSelection();
    void OpenNameEntry();

    TGame& form_;
    TNameListView listView_;
};

}  // namespace sagerun
