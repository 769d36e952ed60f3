/*
 * Draws the level caption and, to its right, CurrentLevel one digit picture at a time: with the
 * defaults, level 12 puts frame 1 at Left + 50 and frame 2 at Left + 60.
 */
#include "modes/single/SinglePlayerLevelClass.hpp"

#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"

namespace sagerun {

void TSinglePlayerLevel::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    DrawFrame(DXDraw->Surface(), DXImageList->FindImage(LevelTextImg), Left, Top, 0);
    const ImageItem& digits = DXImageList->FindImage(LevelNumImg);
    const std::string number = std::to_string(CurrentLevel);
    for (std::size_t i = 0; i < number.size(); ++i)
        DrawFrame(DXDraw->Surface(), digits, Left + NumAdjust + int(i) * NumWidth, Top,
                  number[i] - '0');
}

}  // namespace sagerun
