#pragma once
// The player selection over the main menu, the new player's name entry and
// the deletion confirmation.

#include <string>

#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TPlayerScreens : public TGameArea {
   public:
    explicit TPlayerScreens(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;
    void InitState() override;
    void SplashEnded() override { FirstRunNaming = false; }

    // The selected player's name when the selection opened.
    std::string ActivePlayerName;
    // The menu was entered with an empty player list: the first player must
    // be named.
    bool FirstRunNaming = false;

    TGameLink NewUserLink, DeleteUserLink, SelectUserLink;
    TGameLink OKNameLink, CancelNameLink;
    TGameLink DelUserOKLink, DelUserCancelLink;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
