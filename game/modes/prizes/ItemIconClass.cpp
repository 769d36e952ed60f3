/*
 * Runs one slot's item from standing idle through hovering and the flight to the hero's hand until
 * the slot is empty. SetKind fills the slot, HoverAt and ClickAt change the state by mouse, and
 * Draw moves the flight and the blinking light by one step per call. OnPicked goes out when the
 * flight starts, OnFlowArrives when it ends. SetRowdyPos has to be given the hero's place before a
 * click, because the step sizes are worked out then from the hand's position.
 */
#include "modes/prizes/ItemIconClass.hpp"

#include <algorithm>
#include <cmath>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

const std::string kLightBlink = "1111111100000000111111110000000011111111111111";
constexpr int kLightAlpha = 160;

// A gun in a slot at (62, 356) has its picture at (66, 392) and takes the mouse for x from 71 to
// 97 and y from 396 to 459.
struct KindGeometry {
    SDL_Point offset;  // of the picture from the slot
    SDL_Rect box;      // x1, y1, x2, y2 from the picture's corner
    SDL_Point hand;    // from the hero's corner
    SDL_Point light;   // of the light from the picture
    int lightPattern;
};

const KindGeometry& Geometry(TItemIconKind kind) {
    static const KindGeometry kGun{{4, 36}, {5, 4, 31, 67}, {35, 43}, {0, 0}, 0};
    static const KindGeometry kShotGun{{0, 0}, {4, 3, 36, 116}, {41, 26}, {0, -1}, 1};
    static const KindGeometry kDynamite{{12, 40}, {0, 0, 19, 48}, {74, 85}, {0, -3}, 2};
    switch (kind) {
        case TItemIconKind::ikShotGun: return kShotGun;
        case TItemIconKind::ikDynamite: return kDynamite;
        default: return kGun;
    }
}

double Approach(double pos, double step, int target) {
    if (pos < target) return std::min<double>(pos + step, target);
    if (pos > target) return std::max<double>(pos - step, target);
    return pos;
}

}  // namespace

void TItemIcon::TakeKindGeometry() {
    const KindGeometry& g = Geometry(kind_);
    offset_ = g.offset;
    box_ = g.box;
    handPoint_ = g.hand;
    lightOffset_ = g.light;
    lightPattern_ = g.lightPattern;
    image_ = kind_ == TItemIconKind::ikShotGun   ? ShotGunImg
             : kind_ == TItemIconKind::ikDynamite ? DynamiteImg
                                                  : GunImg;
    // The hand point differs by kind, so the flight's target is worked out again even when the
    // hero has not moved.
    hand_ = {rowdyLeft_ + handPoint_.x, rowdyTop_ + handPoint_.y};
}

void TItemIcon::SetKind(TItemIconKind kind) {
    kind_ = kind;
    TakeKindGeometry();
    if (kind == TItemIconKind::ikNone) {
        light_ = false;
        return;
    }
    x_ = Left;
    y_ = Top;
    state_ = isIdle;
    lightStep_ = 0;
    light_ = true;
}

void TItemIcon::SetRowdyPos(int left, int top) {
    rowdyLeft_ = left;
    rowdyTop_ = top;
    hand_ = {rowdyLeft_ + handPoint_.x, rowdyTop_ + handPoint_.y};
}

bool TItemIcon::Inside(int x, int y) const {
    const int px = Left + offset_.x, py = Top + offset_.y;
    return x >= px + box_.x && x <= px + box_.w && y >= py + box_.y && y <= py + box_.h;
}

void TItemIcon::HoverAt(int x, int y) {
    if (!Visible || !Enabled || kind_ == TItemIconKind::ikNone || state_ == isGone) return;
    if (Inside(x, y)) {
        // A flying icon keeps its state here: the mouse position switches just between idle and
        // hovered.
        if (state_ == isIdle) state_ = isHovered;
    } else if (state_ == isHovered) {
        state_ = isIdle;
    }
    if (state_ == isHovered && Cursor) Cursor->SetHand();
}

void TItemIcon::ClickAt(int x, int y, int button) {
    if (button != SDL_BUTTON_LEFT || !Visible || !Enabled || kind_ == TItemIconKind::ikNone)
        return;
    // The mouse must have moved over the item first; a click without an earlier HoverAt picks
    // nothing.
    if (state_ != isHovered || !Inside(x, y)) return;
    x_ = Left;
    y_ = Top;
    state_ = isFlying;
    const double dx = std::abs(hand_.x - (Left + offset_.x));
    const double dy = std::abs(hand_.y - (Top + offset_.y));
    // An item right beside the hand still takes one step.
    const double n = std::max(1.0, std::max(dx, dy) / std::max(1, MoveStep));
    stepX_ = dx / n;
    stepY_ = dy / n;
    if (SFXPlayer) SFXPlayer->PlaySound(ItemSelectedSound);
    // The state is already isFlying, so the receiver sees this icon as busy.
    if (OnPicked) OnPicked(*this, kind_);
}

void TItemIcon::Draw() {
    if (!Visible || kind_ == TItemIconKind::ikNone || state_ == isGone) return;
    const TItemIconKind kind = kind_;
    bool arrived = false;
    if (state_ == isFlying) {
        x_ = Approach(x_, std::lround(stepX_), hand_.x);
        y_ = Approach(y_, std::lround(stepY_), hand_.y);
        // Steps that round to nothing still move a pixel.
        if (x_ != hand_.x && std::lround(stepX_) == 0) x_ = Approach(x_, 1, hand_.x);
        if (y_ != hand_.y && std::lround(stepY_) == 0) y_ = Approach(y_, 1, hand_.y);
        arrived = x_ == hand_.x && y_ == hand_.y;
    }
    if (light_) {
        // The last step switches the light off but still uses its own character, and std::min
        // keeps the index inside the string.
        if (++lightStep_ >= int(kLightBlink.size())) light_ = false;
        const char c = kLightBlink[std::size_t(std::min(lightStep_, int(kLightBlink.size())) - 1)];
        // Hovering hides the light without stopping its steps.
        if (c == '1' && state_ == isIdle && DXDraw && DXImageList)
            BlendFrame(DXDraw->Surface(), DXImageList->FindImage(LightImg),
                       SDL_Rect{int(x_) + offset_.x + lightOffset_.x,
                                int(y_) + offset_.y + lightOffset_.y, LightWidth, LightHeight},
                       lightPattern_, kLightAlpha);
    }
    if (DXDraw && DXImageList) {
        const int pattern = state_ == isFlying ? 2 : state_ == isHovered ? 1 : 0;
        const int px = int(std::lround(x_)) + (state_ == isFlying ? 0 : offset_.x);
        const int py = int(std::lround(y_)) + (state_ == isFlying ? 0 : offset_.y);
        DrawFrame(DXDraw->Surface(), DXImageList->FindImage(image_), px, py, pattern);
    }
    // The slot is emptied before the callback, so the receiver may put the item back with SetKind,
    // as TakeInHand does when the round is over; the saved kind tells it which one arrived.
    if (arrived) {
        state_ = isGone;
        kind_ = TItemIconKind::ikNone;
        light_ = false;
        if (OnFlowArrives) OnFlowArrives(*this, kind);
    }
}

}  // namespace sagerun
