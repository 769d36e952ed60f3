/*
 * Draws the level caption and its two numbers, jittering the current one while a shake timer runs.
 */
#include "modes/showdown/LastBulletLevelClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TLastBulletLevel::ResetLevel() {
    CurrentLevel = 1;
    shaking_ = false;
    shakeTimer_ = 0;
}

// A star arriving during a shake restarts the full ShakeTime.
void TLastBulletLevel::ShakeNumber() {
    shakeTimer_ = 0;
    shaking_ = true;
}

void TLastBulletLevel::Draw() {
    if (!Visible) return;
    int j = 0;
    if (shaking_) {
        shakeTimer_ += DXTimerInterval;
        // One draw serves both axes, so the number moves diagonally. The frame that ends the shake
        // may still be shifted; the next stands still.
        j = random_.RandInt(2);
        if (shakeTimer_ >= ShakeTime) shaking_ = false;
    }
    numberX_ = Left + 53 + j;
    numberY_ = Top + j;
    if (!DXDraw || !DXImageList) return;
    SDL_Surface* surface = DXDraw->Surface();
    const ImageItem& words = DXImageList->FindImage(LevelImg);
    DrawFrame(surface, words, Left, Top, 0);
    DrawFrame(surface, words, Left + 66, Top, 1);
    const ImageItem& digits = DXImageList->FindImage(NumImg);
    DrawFrame(surface, digits, numberX_, numberY_, CurrentLevel);
    DrawFrame(surface, digits, Left + 86, Top, MaxLevel);
}

}  // namespace sagerun
