#pragma once
// A game under the Last Bullet rules, as the Last Bullet mode and the
// career's last-bullet level play it: the barrel bandit, the star board, the
// stars flying to the level display, the bullets of the shot barrel, and the
// flow that joins them to the round.
//
//   prepared (Prepare) -> the bandit lights his fuse (Ignite) ->
//   every round: live -> the bandit stamps -> the stamp leaves a few letters
//     standing and opens the keyboard
//   a won round -> a star (the bandit shocked or angry; Yeehaa unless the
//     board is full) -> the full board: the next level (LevelUp, FinalMatch)
//     or, after the last one, the Showtime: the hero shoots the barrel
//   the only bullet wasted -> the bandit throws his bomb -> it lands on the
//     hero, once, and only in the round that threw it
//
// How the game ends (the captions, the links, the next screen) is the rules'
// own (TLastBulletRules::BombLanded, BarrelHit).

#include "RandomSource.hpp"
#include "modes/showdown/BarrelBanditClass.hpp"
#include "modes/showdown/FallingBulletsClass.hpp"
#include "modes/showdown/LastBulletLevelClass.hpp"
#include "modes/showdown/LastBulletParamsClass.hpp"
#include "modes/showdown/LastBulletProgressClass.hpp"
#include "modes/showdown/LastBulletStarsClass.hpp"
#include "round/RoundRules.hpp"

namespace sagerun {

class TRound;
class TLastBulletRules;

class TBarrelShowdown : public TRoundPainter {
   public:
    TBarrelShowdown(TRound& round, RandomSource& random);
    TBarrelShowdown(const TBarrelShowdown&) = delete;
    TBarrelShowdown& operator=(const TBarrelShowdown&) = delete;

    TBarrelBandit Bandit;
    TLastBulletParams Params;
    TLastBulletLevel Level;
    TLastBulletProgress Progress;
    TLastBulletStars Stars;
    TFallingBullets FallingBullets;

    // A game begins under `rules`: the bandit, the board of `stars` slots and
    // the display of `levels` levels shown and back at their start, a bomb
    // still in the air gone. The rules take the showdown into their seams
    // and draw it.
    void Prepare(TLastBulletRules& rules, int stars, int levels);
    // Nothing of it shows any more; a bomb in the air is gone.
    void Hide();
    // The first round begins: the bandit lights the barrel's fuse.
    void Ignite() { Bandit.Ignite(); }

    void DrawLayer(TRound& round, TRoundLayer layer, int qx, int qy) override;

    // The bomb of this game has landed on the hero.
    bool BombLanded() const { return bombLanded_; }
    // The last level is done; the hero's shot at the barrel is due.
    bool BarrelShotDue() const { return barrelDue_; }

   private:
    void StampLands();
    void RoundWon();
    void BombThrown();
    void BombArrives();
    void LevelComplete();
    void NextLevel();
    void BarrelHit();
    void Play(const char* sound);

    TRound& round_;
    TLastBulletRules* rules_ = nullptr;
    // The round whose bullet the thrown bomb avenges (RoundsStarted then).
    int bombRound_ = -1;
    bool bombLanded_ = false;
    bool barrelDue_ = false;
};

}  // namespace sagerun
