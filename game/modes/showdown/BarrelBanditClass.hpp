#pragma once
// The barrel bandit of the Last Bullet games: he hides in a gunpowder barrel
// at the left of the mine, lights its fuse when the game begins, stamps the
// bottles off the shelf at the start of every round, is shocked (or angry
// every few rounds) when the player wins one, throws a bomb at the hero when
// the only bullet is wasted and laughs, cowers when the last level is done
// and is burnt when the hero shoots his barrel.
//
// A frame-driven state machine: it changes nothing of the round itself. On
// three fixed frames it raises an event (the stamp lands, the throw begins,
// the bomb arrives) and the game does the rest. Each pose is drawn at
// (Left, Top) plus its offset; the sparks of the lit fuse and of the bomb
// share one step string.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TBarrelBandit : public TStageObject {
   public:
    enum TBanditState : std::uint8_t {
        bsBreathing,
        bsIgniting,
        bsStamping,
        bsShocked,
        bsAngry,
        bsThrowing,
        bsLaughing,
        bsBurnt,
        bsScared,
    };
    static constexpr int kStates = bsScared + 1;
    static constexpr int kBombPoints = 10;
    // The throwing frame that lets the bomb go.
    static constexpr int kReleaseStep = 11;
    static constexpr int kStampStep = 9;
    static constexpr int kFuseLitStep = 22;

    explicit TBarrelBandit(RandomSource& random) : random_(random) {}

    std::string BreathingImg = img::BarrelBreathing;
    std::string IgnitingImg = img::BarrelIgniting;
    std::string StampingImg = img::BarrelStamping;
    std::string ShockedImg = img::BarrelShocked;
    std::string ScaredImg = img::BarrelScared;
    std::string AngryImg = img::BarrelAngry;
    std::string SparksImg = img::Sparks;
    std::string ThrowingImg = img::BarrelThrowing;
    std::string BombImg = img::BarrelBomb;
    std::string LaughingImg = img::BarrelLaughing;
    std::string BurntImg = img::BarrelBurnt;
    std::string LaughSound = snd::PacoWin;
    std::string AngrySound = snd::PacoWait2;
    std::string ShockedSound = snd::PacoScared1;
    std::string ScaredSound = snd::PacoScared2;
    std::string SmileSound = snd::PacoWait1;
    int SmileTime = 45000;  // ms of breathing between two chances of a smile
    bool Visible = true;    // nothing advances or draws while false
    int Left = 20, Top = 128;
    int BombAdjustX = -58, BombAdjustY = -48;
    int IgnitingImgAdjX = -9, IgnitingImgAdjY = 3;
    int LaughingImgAdjX = 0, LaughingImgAdjY = 26;
    int ThrowingImgAdjX = 8, ThrowingImgAdjY = 6;
    int StampingImgAdjX = 0, StampingImgAdjY = 0;
    int ShockedImgAdjX = 0, ShockedImgAdjY = 1;
    int ScaredImgAdjX = 4, ScaredImgAdjY = 7;
    int BurntImgAdjX = 0, BurntImgAdjY = 31;
    int AngryImgAdjX = 1, AngryImgAdjY = 4;

    std::function<void(TBarrelBandit&)> OnStamping;     // the stamp lands
    std::function<void(TBarrelBandit&)> OnAboutToThrow;  // the anger ends in a throw
    std::function<void(TBarrelBandit&)> OnBombArrives;   // the bomb reached the hero

    // One frame: the pose, the bomb in flight, the fuse's sparks.
    void Draw();

    // Breathing from the first frame, the fuse out, no bomb in the air, every
    // pose from its first frame. The reactions counted go on.
    void Reset();
    void Ignite();
    void Stamp();
    // A won round: shocked, or angry every few reactions.
    void React();
    void Shock();
    void GetAngry();
    // Angry first, then the throw.
    void ThrowBomb();
    void Scare();
    void BurnOut();

    // The bomb's path, ten points on the screen.
    static SDL_Point BombPoint(int step);  // 1..10

    // Inspection.
    TBanditState State() const { return state_; }
    int Step() const { return steps_[state_]; }
    bool FuseLit() const { return fuseLit_; }
    bool BombFlying() const { return bombFlying_; }
    int BombStep() const { return bombStep_; }
    int SparksStep() const { return sparksStep_; }
    int ReactionCount() const { return reactions_; }
    int AngerThreshold() const { return angerThreshold_; }
    int SmileTimer() const { return smileTimer_; }
    // What the last frame drew: the pose's pattern (-1 none) and the fuse's
    // sparks (x -1 when none were drawn).
    int LastPattern() const { return lastPattern_; }
    SDL_Point LastFuseSparks() const { return lastFuseSparks_; }

   private:
    void Enter(TBanditState state);
    void Put(const std::string& image, int x, int y, int pattern);
    int NextSparksPattern();

    RandomSource& random_;
    TBanditState state_ = bsBreathing;
    int steps_[kStates] = {};
    int smileTimer_ = 0;
    bool fuseLit_ = false;
    bool throwAfterAnger_ = false;
    bool bombFlying_ = false;
    int bombStep_ = 0;
    int sparksStep_ = 0;
    int reactions_ = 0;
    int angerThreshold_ = 3;
    int lastPattern_ = -1;
    SDL_Point lastFuseSparks_{-1, -1};
};

}  // namespace sagerun
