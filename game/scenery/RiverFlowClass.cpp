/*
 * Sets seven glints at fixed places once, each with its own looping sequence and a random start,
 * then steps and paints them together on every Draw.
 */
#include "scenery/RiverFlowClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

TRiverFlow::TRiverFlow(RandomSource& random) {
    struct Place {
        int x, y;
        const char* steps;
    };
    static const Place kPlaces[kGlints] = {
        {4, 203, "11122233344455555555555555555555555555"},
        {24, 220, "1112223334445555555555555"},
        {25, 236, "1112223334445555555555555555555555"},
        {43, 263, "33344455555555555555555555555"},
        {31, 285, "111222333444555555555555555555555555"},
        {0, 240, "11122233344455555555555555555555"},
        {33, 265, "222333444555555555555555555555555555555555555"},
    };
    for (int i = 0; i < kGlints; ++i) {
        glints_[i].X = kPlaces[i].x;
        glints_[i].Y = kPlaces[i].y;
        // Steps comes first because its length bounds the random start, from 0 to one below that
        // length.
        glints_[i].Seq.Steps = kPlaces[i].steps;
        // Out of step from the start.
        glints_[i].Seq.Pos = random.RandInt(int(glints_[i].Seq.Steps.size()));
    }
}

void TRiverFlow::Draw(int qx, int qy) {
    const ImageItem* image = DXImageList ? &DXImageList->FindImage(FlowImg) : nullptr;
    for (Glint& g : glints_) {
        // Stepped even without a surface or image list, so the glints' timing does not depend on
        // drawing.
        const int frame = FrameFromOne(g.Seq.Step());
        if (DXDraw && image) DrawFrame(DXDraw->Surface(), *image, g.X + qx, g.Y + qy, frame);
    }
}

}  // namespace sagerun
