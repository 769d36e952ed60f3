#pragma once
// The base of every object that draws on the stage: the shared references it
// publishes, filled in one call, and the shelf of the current place.

#include "gfx/Stage.hpp"

namespace sagerun {

class TStageObject {
   public:
    BackSurface* DXDraw = nullptr;
    const ImageList* DXImageList = nullptr;
    TSFXPlayer* SFXPlayer = nullptr;
    TMouseCursor* Cursor = nullptr;
    int DXTimerInterval = 33;

    // Takes the stage's shared references; from now on Shelf() is the stage's
    // shelf, so a change of place moves the object with it.
    void SetStage(const TStage& stage) {
        DXDraw = stage.DXDraw;
        DXImageList = stage.DXImageList;
        SFXPlayer = stage.SFXPlayer;
        Cursor = stage.Cursor;
        DXTimerInterval = stage.DXTimerInterval;
        stage_ = &stage;
    }
    const TStage* Stage() const { return stage_; }
    const TShelf& Shelf() const {
        static const TShelf kDefault;
        return stage_ ? stage_->Shelf : kDefault;
    }

   protected:
    ~TStageObject() = default;

   private:
    const TStage* stage_ = nullptr;
};

}  // namespace sagerun
