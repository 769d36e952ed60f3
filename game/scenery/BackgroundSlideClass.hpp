#pragma once
// The place chooser's slide: one picture showing the place chosen for the
// rounds, or "any place", stepped through with two arrows. A place the player
// has not reached yet shows in black and white with a lock; the game opens
// all six before every use.
//
// The slide steps in the order the places open: any place, the village, the
// ordinary bar, the mine, the Indian place, the fancy bar, the lost town.

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "RandomSource.hpp"
#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TBackgroundSlide : public TStageObject, public TScreenObject {
   public:
    // Frame 0 any place, then the places in the order they open.
    std::string ImgName = img::BackgroundSlides;
    std::string BWImgName = img::BackgroundSlidesBW;
    std::string LockedSignImg = img::BGLockedSign;  // at (Left + 40, Top + 22)
    int Left = 0, Top = 0;
    bool Visible = true;
    // The last place open to the player, in the order the places open.
    TBackgroundKind LastUnlockedKind = TBackgroundKind::bgIndianPlace;
    // The mine is not offered (a match between two gunslingers has no room
    // for them there): the arrows pass it by and "any place" never draws it.
    bool WithoutMine = false;

    void Draw() override;
    void StepForward();
    void StepBack();
    void ResetToRandom() { pos_ = 0; }
    bool CurrentLocked() const;
    // The chosen place; on "any place" a random one of the open places, drawn
    // anew at every reading.
    TBackgroundKind SelectedKind(RandomSource& random) const;
    bool RandomBGSelected() const { return pos_ == 0; }

    // 0 any place, 1..6 the places in the order of TBackgroundKind.
    int SlidePos() const { return pos_; }
    // The frame the slide shows (also its place's rank in the opening order).
    int Frame() const;

   private:
    int pos_ = 0;
};

}  // namespace sagerun
