#pragma once
// The score bar of a duel at the top of the screen: the left side's picture,
// its row of star slots, the VS box, the right side's row and picture. A won
// round nails a star into the row of its side (the left row fills from the
// left, the right row from the right end) and a light blinks behind it; the
// first side to fill its row has won the match.

#include <string>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TVersusBar : public TStageObject {
   public:
    std::string VersusPicsImg = img::VersusBarPics;
    std::string WinBoxImg = img::VersusBarWinBox;
    std::string ProgressBGImg = img::VsBarProgressBG;
    std::string StarImg = img::VsBarProgressStar;
    std::string LightImg = img::VsBarProgressLight;
    std::string ClogSound = snd::StarNailed;
    int Left = 0, Top = 0;
    int FirstBarAdjustX = 37, FirstBarAdjustY = 6;
    int ProgressBGWidth = 26;
    int WinBoxAdjustX = -1, WinBoxAdjustY = 5;
    int SecondBarHorzAdjust = 38;
    TVersusCharTypes LeftCharPic = TVersusCharTypes::chRowdy;
    TVersusCharTypes RightCharPic = TVersusCharTypes::chIndian;
    int MaxDots = 3;  // round wins that take the match
    bool Visible = true;

    void AddLeftWin();
    void AddRightWin();
    bool LeftHasWon() const { return leftWins_ >= MaxDots; }
    bool RightHasWon() const { return rightWins_ >= MaxDots; }
    void ResetWins();
    void Draw();

    int LeftWins() const { return leftWins_; }
    int RightWins() const { return rightWins_; }
    // The right edge of the right side's picture (x), where the bar ends.
    int RightEdge() const;
    // Frame of "VersusBarPics" for a character.
    static int PictureFrame(TVersusCharTypes type);

   private:
    // A star being nailed into a slot (1..MaxDots, counted from the left of
    // its row), then the light behind it.
    struct Nailing {
        bool running = false;
        int slot = 0, step = 0;
        bool lit = false;
        int lightSlot = 0, lightStep = 0;
    };
    void DrawRow(int x, int wins, bool fromRight, Nailing& nail);
    void Start(Nailing& nail, int slot);
    void DrawSlotImage(const std::string& image, int rowX, int slot, int frame);

    int leftWins_ = 0, rightWins_ = 0;
    Nailing left_, right_;
};

}  // namespace sagerun
