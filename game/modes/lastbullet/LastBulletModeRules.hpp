#pragma once
// The Last Bullet mode's round: its own music, the time-up caption that stays
// until the mode takes it away, and the end links on the round's scene.

#include "audio/MusicPlayer.hpp"
#include "modes/lastbullet/LastBulletRules.hpp"

namespace sagerun {

class TGameLink;

class TLastBulletModeRules : public TLastBulletRules {
   public:
    TLastBulletModeRules(TGameLink& restartLink, TGameLink& toMenuLink)
        : restart_(restartLink), toMenu_(toMenuLink) {}

    int RoundMusic(const TRound&) const override { return mkLastBullet; }
    bool HoldsTimeUpComment() const override { return true; }
    std::vector<TGameLink*> Links() override { return {&restart_, &toMenu_}; }

   private:
    TGameLink& restart_;
    TGameLink& toMenu_;
};

}  // namespace sagerun
