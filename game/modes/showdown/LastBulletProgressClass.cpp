/*
 * Counts the won stars and plays their animations one step per Draw. AddStar only records which
 * star to nail; Draw then steps through kNailing, and once that runs out it plays the clog sound
 * and hands the slot over to the blink in kLight. While Visible is false Draw returns at once, so
 * both animations and the OnFull report wait.
 */
#include "modes/showdown/LastBulletProgressClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {
const std::string kNailing = "123123123123123123123123123123123";
// "1" shows the slot's blink, "0" nothing.
const std::string kLight = "1111111000000111111100000011111110000001111111";
}  // namespace

int TLastBulletProgress::SlotPattern(int slot) const {
    if (slot == 1) return 0;
    return slot == MaxCount ? 2 : 1;
}

void TLastBulletProgress::Put(const std::string& image, int x, int y, int pattern) {
    if (DXDraw && DXImageList && pattern >= 0)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image), x, y, pattern);
}

void TLastBulletProgress::AddStar() {
    // A full board ignores further stars, so the nailing does not restart and OnFull is not set
    // off again.
    if (count_ >= MaxCount) return;
    ++count_;
    nailing_ = true;
    nailIndex_ = count_;
    nailStep_ = 0;
}

void TLastBulletProgress::ResetProgress() {
    count_ = 0;
    nailing_ = false;
    nailStep_ = nailIndex_ = 0;
    // A blink of the last board does not carry over to the new one.
    light_ = false;
    lightStep_ = litIndex_ = 0;
}

void TLastBulletProgress::Draw() {
    if (!Visible) return;
    // 1. The board.
    for (int i = 0; i < MaxCount; ++i)
        Put(BGImage, Left + i * BGSpriteWidth, Top, SlotPattern(i + 1));
    // 2. The blink over the star nailed last.
    if (light_) {
        ++lightStep_;
        const char c = kLight[lightStep_ - 1];
        // The character is read before the flag drops, so the last step of the blink is still
        // shown.
        if (lightStep_ >= int(kLight.size())) light_ = false;
        if (c == '1')
            Put(LightImage, Left + StarLightAdjustX + (litIndex_ - 1) * StarsGap,
                Top + StarLightAdjustY, SlotPattern(litIndex_));
    }
    // 3. The stars already nailed.
    for (int i = 0; i < count_; ++i) {
        if (nailing_ && i + 1 == nailIndex_) continue;
        Put(StarImage, Left + StarAdjustX + i * StarsGap, Top + StarAdjustY, 0);
    }
    // 4. The star being nailed.
    if (nailing_) {
        // The first Draw after AddStar raises nailStep_ from 0 to 1, which keeps the index
        // nailStep_ - 1 below in range. After the last character one more Draw ends the nailing
        // and repeats that last frame.
        if (nailStep_ < int(kNailing.size())) {
            ++nailStep_;
        } else {
            nailing_ = false;
            if (SFXPlayer) SFXPlayer->PlaySound(ClogSound);
            light_ = true;
            lightStep_ = 0;
            litIndex_ = nailIndex_;
        }
        Put(StarImage, Left + StarAdjustX + (nailIndex_ - 1) * StarsGap, Top + StarAdjustY,
            FrameFromOne(kNailing[nailStep_ - 1]));
        // nailing_ is false here only in the Draw that has just ended it, so a filled board is
        // reported once.
        if (!nailing_ && nailIndex_ == MaxCount && OnFull) OnFull(*this);
    }
    // 5. The barrel and the gun at the ends.
    Put(BarrelIconImg, Left + BarrelIconAdjustX, Top + BarrelIconAdjustY, 0);
    Put(GunIconImg, Left + (MaxCount - 1) * BGSpriteWidth + GunIconAdjustX, Top + GunIconAdjustY,
        0);
}

}  // namespace sagerun
