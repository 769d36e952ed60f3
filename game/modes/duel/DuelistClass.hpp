#pragma once
// Someone standing behind the bar in a duel, drawn every frame of the round:
// breathing, shooting, celebrating a won round, shocked by a lost one, down
// after a lost match, and walking back out of the last two. The challenger
// and the gunslingers of a match between two players are duelists; what they
// shoot and when is theirs.
//
// Each pose keeps its own step; entering a pose starts it from step 0 (the
// breathing keeps its step). A shot reaches its target at step 6.

#include <cstdint>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"
#include "modes/duel/DuelistFigures.hpp"

namespace sagerun {

class TDuelist : public TStageObject {
   public:
    enum TPose : std::uint8_t {
        poBreathing,
        poShooting,
        poLostMatch,
        poWonRound,
        poShocked,
        poLeavingWonRound,
        poLeavingLostMatch,
    };
    static constexpr int kPoses = 7;
    static constexpr int kShotStep = 6;

    int Left = 0, Top = 0;
    bool Visible = true;  // nothing is drawn or advanced while false

    std::string BreathingImg, ShootingImg, WinningImg, LosingImg;
    int ShootingImgAdjustX = 0, ShootingImgAdjustY = 0;
    int WinningImgAdjustX = 0, WinningImgAdjustY = 0;
    int LosingImgAdjustX = 0, LosingImgAdjustY = 0;
    std::string ShockedSignImg = img::ShockedSign;  // at the figure + (55, -10)
    std::string Shot1Sound = snd::BigShot, Shot2Sound = snd::BanditGun;

    void CelebrateRound() { Enter(poWonRound); }
    void LoseRound() { Enter(poShocked); }
    void LoseMatch() { Enter(poLostMatch); }
    // The won round and the lost match walk back to breathing.
    void EndCelebration();
    // One frame: advance the pose and draw it.
    void Draw();

    // Inspection.
    TPose Pose() const { return pose_; }
    int Step() const { return steps_[pose_]; }
    const TDuelistFigure& Figure() const { return figure_; }
    // Picture and frame drawn for the figure in the last frame ("" none).
    const std::string& LastImage() const { return lastImage_; }
    int LastFrame() const { return lastFrame_; }
    int LastX() const { return lastX_; }
    int LastY() const { return lastY_; }

   protected:
    ~TDuelist() = default;
    // Takes a figure's pictures, offsets, sequences and sounds; every pose
    // starts again.
    void LoadFigure(const TDuelistFigure& figure);
    // Every pose but the breathing starts from step 0.
    void Enter(TPose pose);
    void StartShot() { Enter(poShooting); }
    const std::string& ShotSound() const { return figure_.SecondShot ? Shot2Sound : Shot1Sound; }
    void PlaySound(const std::string& name);

    // Each frame before the pose advances (only while visible).
    virtual void BeforePose() {}
    // Step 6 of the shot (the shot sound has played).
    virtual void ShotFired() = 0;
    // Drawn over the breathing figure at (x, y), the figure's corner.
    virtual void DrawOverBreathing(int x, int y) {}

   private:
    void Put(const std::string& image, int x, int y, int frame);

    TDuelistFigure figure_;
    TPose pose_ = poBreathing;
    int steps_[kPoses] = {};
    std::string lastImage_;
    int lastFrame_ = -1, lastX_ = 0, lastY_ = 0;
};

}  // namespace sagerun
