#pragma once
// The input icon of a match between two players: how the side on turn picks
// its letters (0 typing on the computer's keyboard, 1 clicking the keys on
// the screen). A pick with the wrong hand makes it blink.

#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TActiveControl : public TStageObject {
   public:
    std::string ImgName = img::ActiveControl;
    int Left = 588, Top = 377;
    bool Visible = true;

    void SetIconFrame(int kind) { kind_ = kind == 1 ? 1 : 0; }
    // Hides the icon three times within a second (not again while blinking).
    void Blink();
    void Draw();

    int IconFrame() const { return kind_; }
    bool Blinking() const { return blinking_; }
    bool DrawnLastFrame() const { return drawn_; }

   private:
    int kind_ = 0;
    bool blinking_ = false;
    int step_ = 0;
    bool drawn_ = false;
};

}  // namespace sagerun
