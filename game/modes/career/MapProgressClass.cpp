/*
 * Grows the map's trail towards a level's target and draws it with the walking figure at its end.
 * SetTargetLevel only moves the target; Draw does the growing, one point per UpdateInterval, so it
 * has to be called once per timer tick. The count of drawn points ties it together: it sets how
 * much of the line is painted and, less one, is the index of the point where the figure stands.
 */
#include "modes/career/MapProgressClass.hpp"

#include <algorithm>
#include <array>

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

namespace {

// In walking order, since the line joins neighbours and the figure steps from one to the next.
constexpr std::array<SDL_Point, TMapProgress::kPoints> kTrail = {{
    {148, 188}, {146, 193}, {147, 201}, {148, 208}, {150, 216}, {152, 224}, {150, 235}, {146, 243},
    {142, 251}, {137, 260}, {134, 268}, {130, 276}, {129, 281}, {131, 288}, {140, 291}, {149, 292},
    {161, 292}, {175, 292}, {184, 291}, {194, 292}, {206, 294}, {218, 295}, {228, 294}, {241, 294},
    {251, 294}, {261, 295}, {272, 296}, {276, 298}, {277, 305}, {269, 310}, {259, 313}, {252, 315},
    {242, 317}, {231, 317}, {223, 317}, {215, 319}, {212, 323}, {212, 329}, {218, 334}, {229, 338},
    {240, 342}, {250, 344}, {261, 344}, {271, 342}, {280, 339}, {286, 332}, {292, 323}, {297, 311},
    {297, 302}, {296, 289}, {294, 277}, {290, 266}, {285, 255}, {280, 245}, {276, 237}, {273, 228},
    {276, 219}, {284, 216}, {292, 214}, {300, 216}, {307, 218}, {315, 221}, {323, 227}, {328, 235},
    {332, 242}, {336, 249}, {339, 257}, {342, 265}, {346, 273}, {354, 283}, {360, 291}, {368, 299},
    {376, 306}, {386, 313}, {398, 318}, {405, 321}, {414, 324}, {428, 324}, {435, 324}, {445, 323},
    {456, 323}, {464, 323}, {475, 321}, {484, 318}, {497, 314}, {506, 307}, {513, 299}, {519, 291},
    {521, 280}, {519, 268}, {516, 258}, {509, 246}, {502, 238}, {495, 230}, {491, 219}, {489, 210},
    {488, 201}, {491, 193}, {495, 185}, {501, 178},
}};

// Points drawn when the player stands before each level.
constexpr std::array<int, 30> kLevelTargets = {1,  4,  8,  10, 14, 18,  22,  28,  36,  41,
                                               45, 49, 52, 55, 61, 63,  66,  69,  71,  73,
                                               77, 82, 87, 92, 96, 100, 100, 100, 100, 100};

// One character per drawn frame, and the digit less one is the picture's frame: 0, 1, 0, 2, each
// held for three frames.
constexpr std::string_view kIconSteps = "111222111333";

}  // namespace

int TMapProgress::TargetOfLevel(int level) {
    // The clamp keeps the index inside the table: level 0 reads as 1 and level 31 as 30.
    return kLevelTargets[std::size_t(std::clamp(level, 1, 30) - 1)];
}

void TMapProgress::SetTargetLevel(int level) {
    target_ = TargetOfLevel(level);
}

void TMapProgress::ResetTrail() {
    elapsed_ = 0;
    drawn_ = target_ = 1;
}

// The offset sets the picture's left top so that the trail's end falls 15 pixels in and 29 down:
// for {131, 288} it is {116, 259}.
SDL_Point TMapProgress::IconAt() const {
    const SDL_Point p = kTrail[std::size_t(drawn_ - 1)];
    return {p.x - 15, p.y - 29};
}

void TMapProgress::Draw() {
    elapsed_ += DXTimerInterval;
    // With the default 33 ms tick and 99 ms interval, every third call adds a point, so growing
    // from 14 to 18 takes twelve calls. Time beyond the interval is dropped, not carried over.
    if (elapsed_ >= UpdateInterval) {
        elapsed_ = 0;
        // The trail never shrinks here: 14 points with target 18 become 15, but 18 points with
        // target 14 stay 18. JumpToTarget or ResetTrail can shorten it.
        drawn_ = std::min(drawn_ + 1, std::max(target_, drawn_));
    }
    // Without a canvas the trail still grows; only the painting and the figure's steps are
    // skipped.
    if (!DXDraw) return;
    BackSurface& canvas = *DXDraw;
    // A pen three pixels wide.
    canvas.PenColour = SDL_Color{187, 26, 27, 255};
    // The width comes from drawing the line nine times, shifted by up to one pixel each way.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            canvas.MoveTo(kTrail[0].x + dx, kTrail[0].y + dy);
            for (int i = 0; i < drawn_; ++i)
                canvas.LineTo(kTrail[std::size_t(i)].x + dx, kTrail[std::size_t(i)].y + dy);
        }
    canvas.ReleaseCanvas();
    iconStep_ = (iconStep_ + 1) % kIconSteps.size();
    if (DXImageList)
        if (const ImageItem* icon = DXImageList->TryFindImage(IconImg)) {
            const SDL_Point at = IconAt();
            DrawFrame(canvas.Surface(), *icon, at.x, at.y, kIconSteps[iconStep_] - '1');
        }
}

}  // namespace sagerun
