#include "round/MultiDroppingBottlesClass.hpp"

#include <algorithm>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/StepString.hpp"

namespace sagerun {

namespace {

// Upright for a while, then tipping over: frames counted from 1.
constexpr const char* kTumbleSteps = "11111111222333444";
// The bottles of the six kinds have their necks at different places in their
// tumbling frames; these offsets keep a falling bottle over its cell.
constexpr int kKindOffsets[6] = {-10, -25, -21, -28, -15, -28};

}  // namespace

TMultiDroppingBottles::TMultiDroppingBottles(RandomSource& random) : random_(random) {
    ResetDropping();
}

int TMultiDroppingBottles::KindOffset(int kind) {
    return kind >= 1 && kind <= 6 ? kKindOffsets[kind - 1] : 0;
}

int TMultiDroppingBottles::TumbleFrame(int step) {
    if (step < 1 || step > kTumbleLength) return -1;
    return FrameFromOne(kTumbleSteps[step - 1]);
}

void TMultiDroppingBottles::ResetDropping() {
    for (TDroppingSlot& slot : slots_) {
        slot = TDroppingSlot{};
        slot.Speed = MinMoveStep + random_.RandInt(MaxMoveStep - MinMoveStep + 1);
    }
}

bool TMultiDroppingBottles::AnyFalling() const {
    return std::any_of(std::begin(slots_), std::end(slots_),
                       [](const TDroppingSlot& s) { return s.Falling; });
}

void TMultiDroppingBottles::DropBottle(int row, int position, int kind) {
    TDroppingSlot* slot = &slots_[0];
    for (TDroppingSlot& s : slots_)
        if (!s.Falling) {
            slot = &s;
            break;
        }
    slot->Row = row;
    slot->Position = position;
    slot->Kind = kind;
    slot->X = position * Shelf().BottlesGap + Shelf().BottlesX;
    slot->Y = row == 2 ? Shelf().BottomBottlesY : Shelf().UpBottlesY;
    // Bottles dropped together start tipping at different moments.
    slot->TumbleStep = random_.RandInt(14) + 1;
    slot->Falling = true;
}

void TMultiDroppingBottles::Draw() {
    if (!AnyFalling()) return;
    const bool canDraw = DXDraw && DXImageList;
    const ImageItem* image = nullptr;
    // Only falling slots move: a resting slot is set afresh when it is used.
    for (TDroppingSlot& slot : slots_) {
        if (!slot.Falling) continue;
        slot.Y += slot.Speed;
        if (slot.Y > DropBottomLimit()) slot.Falling = false;
        slot.TumbleStep = std::min(slot.TumbleStep + 1, kTumbleLength);
        if (!slot.Falling || !canDraw) continue;
        if (!image) image = &DXImageList->FindImage(DroppingBottleImg);
        DrawFrame(DXDraw->Surface(), *image, slot.X + KindOffset(slot.Kind), slot.Y,
                  (slot.Kind - 1) * 4 + TumbleFrame(slot.TumbleStep));
    }
}

}  // namespace sagerun
