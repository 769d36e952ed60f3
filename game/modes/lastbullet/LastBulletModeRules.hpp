#pragma once
// The Last Bullet mode's round: its own music, and how a game ends on the
// round's scene. A lost game (the bomb, or the fuse: its caption leaves)
// shows the two end links after 2 s; the barrel shot holds the YouWin
// caption for 4 s and then shows the won game's picture.

#include "audio/MusicPlayer.hpp"
#include "gfx/DelayerClass.hpp"
#include "modes/showdown/LastBulletRules.hpp"

namespace sagerun {

class TGameLink;

class TLastBulletModeRules : public TLastBulletRules {
   public:
    static constexpr int kLinksDelay = 2000;  // ms after a lost game
    static constexpr int kWinDelay = 4000;    // ms after the barrel shot

    TLastBulletModeRules(TGameLink& restartLink, TGameLink& toMenuLink);

    int RoundMusic(const TRound&) const override { return mkLastBullet; }
    bool HoldsTimeUpComment() const override { return true; }
    std::vector<TGameLink*> Links() override { return {&restart_, &toMenu_}; }
    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;
    void TimeUp(TRound& round) override;
    void BombLanded(TRound& round) override;
    void BarrelHit(TRound& round) override;

    // A new game: no end links, nothing pending.
    void ResetEnd();
    // The end of the game waits for its delay.
    bool EndPending() const { return endDelayer_.Running(); }

   private:
    void ShowEndLinks(TRound& round);

    TGameLink& restart_;
    TGameLink& toMenu_;
    TDelayer endDelayer_;
};

}  // namespace sagerun
