#pragma once
// The look of everyone who stands behind the bar in a duel: the four
// challengers and the five gunslingers of a match between two players. A
// figure is its four pictures, the offsets that keep its feet on one spot in
// every pose, its seven frame sequences and its sounds. The gunslingers
// Paco, Hawk and the old-timer look exactly like the challengers they are.

#include <string>

#include "GeneralDataClass.hpp"

namespace sagerun {

struct TDuelistFigure {
    std::string BreathingImg, ShootingImg, WinningImg, LosingImg;
    int Dx = 0, Dy = 0;  // the figure's offset from (Left, Top)
    int ShootingAdjustX = 0, ShootingAdjustY = 0;
    int WinningAdjustX = 0, WinningAdjustY = 0;
    int LosingAdjustX = 0, LosingAdjustY = 0;
    bool SecondShot = false;  // the bandit's gun instead of the big shot
    std::string WinSound;     // "" for none
    int WinSoundStep = 0;
    // Frame sequences counted from 1: breathing loops, the shot runs once,
    // the won round and the lost match hold their last step.
    std::string Breathing, Shooting, WonRound, LostMatch, LeavingWonRound, LeavingLostMatch,
        Shocked;
};

// The challenger of a bandit type (the barrel bandit has no duel: the
// old-timer's figure).
const TDuelistFigure& BanditFigure(TBanditTypes type);
// The gunslinger of a character type.
const TDuelistFigure& CharacterFigure(TVersusCharTypes type);

// Where the "StandShadow" goes under a figure, from its (Left, Top).
struct TShadowOffset {
    int X = 10, Y = 180;
};
TShadowOffset CharacterShadow(TVersusCharTypes type);
TShadowOffset BanditShadow(TBanditTypes type);

// The character a challenger is (the barrel bandit is none: the hero).
TVersusCharTypes CharacterOfBandit(TBanditTypes type);

}  // namespace sagerun
