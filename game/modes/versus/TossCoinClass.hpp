#pragma once
// The coin that decides who begins a match between two players: thrown up
// spinning, it hangs a moment, falls back, and lands showing the face of the
// gunslinger who begins; the face shakes, settles, and after two seconds the
// first round starts.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TTossCoin : public TStageObject {
   public:
    enum TPhase { tpIdle, tpRising, tpHanging, tpFalling, tpGrounded };

    explicit TTossCoin(RandomSource& random) : random_(random) {}

    std::string FlipCoinImg = img::TossCoin;        // spinning, frames 0..4
    std::string FaceCoinImg = img::TossCoinFaces;   // by character
    std::string TossCoinSound = snd::TossCoin;      // the landing
    int Left = 282, Top = 156;
    int MaxVertIncrement = 190;  // height of the throw
    int MoveStep = 13;
    int StillTime = 400;      // ms at the top
    int GroundedTime = 2000;  // ms the face shows
    TVersusCharTypes P1CharType = TVersusCharTypes::chRowdy;
    TVersusCharTypes P2CharType = TVersusCharTypes::chMexican;
    bool Visible = true;

    // The result: 0 the left player begins, 1 the right one.
    std::function<void(TTossCoin&, int /*result*/)> OnGrounded, OnGroundedTimerEnds;

    void Toss();
    void Draw();

    TPhase Phase() const { return phase_; }
    int Y() const { return y_; }
    int Result() const { return result_; }

   private:
    RandomSource& random_;
    TPhase phase_ = tpIdle;
    int y_ = 156;
    int flipStep_ = 0;
    int hanging_ = 0, grounded_ = 0;
    int result_ = 0;
};

}  // namespace sagerun
