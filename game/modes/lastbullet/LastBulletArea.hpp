#pragma once
// The Last Bullet mode: its topic selection, the hint before the first
// bandit round of a career level, the picture of the won game, and its
// rules.

#include "modes/lastbullet/LastBulletModeRules.hpp"
#include "shell/GameAreaClass.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TFormMain;

class TLastBulletArea : public TGameArea {
   public:
    explicit TLastBulletArea(TFormMain& form);
    void DescribeScreens(TScreenTable& screens) override;

    TGameLink StartLastBulletLink, LastBulletBackLink, LastBulletHintOKLink;
    // On the round's scene after a lost game, and on the won game's picture.
    TGameLink LastBulletRestartLink, LastBulletToMenuLink;
    TLastBulletModeRules Rules;

   private:
    TFormMain& form_;
};

}  // namespace sagerun
