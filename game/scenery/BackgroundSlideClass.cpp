#include "scenery/BackgroundSlideClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// By slide position (0 any place, 1..6 TBackgroundKind + 1): the frame of the
// slide pictures, which is also the place's rank in the opening order.
constexpr int kRank[7] = {0, 2, 1, 4, 5, 6, 3};
// Slide positions in the opening order.
constexpr int kOrder[7] = {0, 2, 1, 6, 3, 4, 5};

int RankOf(TBackgroundKind kind) {
    const int k = int(kind);
    return k >= 0 && k < kBackgroundKindCount ? kRank[k + 1] : 0;
}

int OrderIndex(int pos) {
    for (int i = 0; i < 7; ++i)
        if (kOrder[i] == pos) return i;
    return 0;
}

}  // namespace

int TBackgroundSlide::Frame() const {
    return kRank[pos_];
}

bool TBackgroundSlide::CurrentLocked() const {
    return pos_ != 0 && kRank[pos_] > RankOf(LastUnlockedKind);
}

constexpr int kMinePos = int(TBackgroundKind::bgMine) + 1;

void TBackgroundSlide::StepForward() {
    pos_ = kOrder[(OrderIndex(pos_) + 1) % 7];
    if (WithoutMine && pos_ == kMinePos) StepForward();
}

void TBackgroundSlide::StepBack() {
    pos_ = kOrder[(OrderIndex(pos_) + 6) % 7];
    if (WithoutMine && pos_ == kMinePos) StepBack();
}

TBackgroundKind TBackgroundSlide::SelectedKind(RandomSource& random) const {
    if (pos_ != 0) return TBackgroundKind(pos_ - 1);
    // A uniform choice among the open places, in the opening order.
    int open[7] = {};
    int count = 0;
    for (int i = 1; i <= RankOf(LastUnlockedKind); ++i)
        if (!WithoutMine || kOrder[i] != kMinePos) open[count++] = kOrder[i];
    return TBackgroundKind(open[random.RandInt(count)] - 1);
}

void TBackgroundSlide::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    const bool locked = CurrentLocked();
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(locked ? BWImgName : ImgName), Left, Top,
              Frame());
    if (locked)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(LockedSignImg), Left + 40, Top + 22,
                  0);
}

}  // namespace sagerun
