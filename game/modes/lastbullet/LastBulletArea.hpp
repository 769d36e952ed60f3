#pragma once
// The Last Bullet mode: its topic selection, the game itself (the barrel
// bandit and the levels, on the round's scene), the end links, the picture
// of the won game, and the hint before the first bandit round of a career
// level.

#include "modes/showdown/BarrelShowdown.hpp"
#include "modes/lastbullet/LastBulletModeRules.hpp"
#include "shell/GameArea.hpp"
#include "widgets/GameLinkClass.hpp"

namespace sagerun {

class TGame;

class TLastBulletArea : public TGameArea {
   public:
    static constexpr int kStars = 6;       // stars of a level
    static constexpr int kLevels = 3;      // levels of a game
    static constexpr int kFuseTime = 210000;  // ms for a level

    explicit TLastBulletArea(TGame& form);
    void DescribeScreens(TScreenTable& screens) override;

    // The Start link: the chosen topic's game, or the no-topic message.
    void BeginLastBulletGame();
    // Every object of the round in its state for a new Last Bullet game.
    void PrepareLastBulletMode();

    TGameLink LastBulletLink;  // the way in from the second menu
    TGameLink StartLastBulletLink, LastBulletBackLink, LastBulletHintOKLink;
    // On the round's scene after a lost game, and on the won game's picture.
    TGameLink LastBulletRestartLink, LastBulletToMenuLink;
    TLastBulletModeRules Rules;
    // The bandit and the levels; the career's last-bullet level plays with
    // the same one.
    TBarrelShowdown Showdown;

   private:
    void HideEndLinks();

    TGame& form_;
};

}  // namespace sagerun
