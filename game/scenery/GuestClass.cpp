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

// One step of a sequence played once (frames counted from 1): the frame of
// the step reached; `done` when that was its last step.
int StepOnce(const std::string& steps, int& pos, bool& done) {
    const int length = int(steps.size());
    if (pos < length) ++pos;
    done = pos >= length;
    return length > 0 ? FrameFromOne(steps[std::size_t(pos - 1)]) : 0;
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
            bool done = false;
            frame = StepOnce(CheerAnimSeq, cheerPos_, done);
            if (done) mode_ = gmAtRest;  // at rest from the next frame
            break;
        }
        case gmCheeringOn:
            ++cheerPos_;
            if (cheerPos_ > KeepCheerFrameEndPos) cheerPos_ = KeepCheerFrameStartPos;
            if (cheerPos_ >= 1 && cheerPos_ <= int(CheerAnimSeq.size()))
                frame = FrameFromOne(CheerAnimSeq[std::size_t(cheerPos_ - 1)]);
            break;
        case gmGasping: {
            bool done = false;
            frame = StepOnce(GaspAnimSeq, gaspPos_, done);
            if (done) mode_ = gmAtRest;
            break;
        }
    }
    lastFrame_ = frame;
    if (DXDraw && DXImageList)
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(ImageName), Left, Top + offsetY_,
                  frame);
}

}  // namespace sagerun
