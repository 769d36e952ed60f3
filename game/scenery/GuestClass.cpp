#include "scenery/GuestClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// A breath of `length` steps: up a pixel at the two `up` steps, down at the
// two `down` steps, still otherwise.
std::string Breath(int length, int up1, int up2, int down1, int down2) {
    std::string s(std::size_t(length), '0');
    s[std::size_t(up1 - 1)] = s[std::size_t(up2 - 1)] = '1';
    s[std::size_t(down1 - 1)] = s[std::size_t(down2 - 1)] = '2';
    return s;
}

}  // namespace

std::string GuestBreathA() {
    return Breath(146, 68, 77, 134, 141);
}
std::string GuestBreathB() {
    return Breath(138, 60, 69, 126, 133);
}

void TGuest::Cheer() {
    if (!Visible) return;
    cheerPos_ = 0;
    mode_ = gmCheeringOnce;
}

void TGuest::MaybeCheer(RandomSource& random) {
    if (random.RandInt(2) == 0) Cheer();
}

void TGuest::KeepCheering() {
    if (!Visible) return;
    cheerPos_ = 0;
    mode_ = gmCheeringOn;
}

void TGuest::Gasp() {
    if (!Visible || mode_ == gmCheeringOnce || mode_ == gmCheeringOn) return;
    gaspPos_ = 0;
    mode_ = gmGasping;
}

void TGuest::Draw() {
    if (!Visible) return;
    int frame = 0;
    switch (mode_) {
        case gmAtRest:
            if (!BreathSeq.empty()) {
                breathPos_ = breathPos_ % int(BreathSeq.size()) + 1;
                const char c = BreathSeq[std::size_t(breathPos_ - 1)];
                offsetY_ += c == '1' ? -1 : c == '2' ? 1 : 0;
            }
            break;
        case gmCheeringOnce: {
            const int length = int(CheerAnimSeq.size());
            if (cheerPos_ < length) ++cheerPos_;
            if (length > 0) frame = FrameFromOne(CheerAnimSeq[std::size_t(cheerPos_ - 1)]);
            if (cheerPos_ >= length) mode_ = gmAtRest;
            break;
        }
        case gmCheeringOn:
            ++cheerPos_;
            if (cheerPos_ > KeepCheerFrameEndPos) cheerPos_ = KeepCheerFrameStartPos;
            if (cheerPos_ >= 1 && cheerPos_ <= int(CheerAnimSeq.size()))
                frame = FrameFromOne(CheerAnimSeq[std::size_t(cheerPos_ - 1)]);
            break;
        case gmGasping: {
            const int length = int(GaspAnimSeq.size());
            if (gaspPos_ < length) ++gaspPos_;
            if (length > 0) frame = FrameFromOne(GaspAnimSeq[std::size_t(gaspPos_ - 1)]);
            if (gaspPos_ >= length) mode_ = gmAtRest;
            break;
        }
    }
    lastFrame_ = frame;
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top + offsetY_,
                  frame);
}

}  // namespace sagerun
