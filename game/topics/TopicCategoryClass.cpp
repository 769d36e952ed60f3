/*
 * Draws the category chooser and turns clicks and Tab into steps through the categories. Both
 * kinds of input end in SetCategoryIdx, which raises OnChange for a new value so that the owner
 * can follow. UpdateHover sets the flags for the arrows and the caption; the mouse methods act on
 * them, and Draw picks the arrows' frames by them.
 */
#include "topics/TopicCategoryClass.hpp"

#include <SDL.h>

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

void TTopicCategory::SetCategoryIdx(int category) {
    // Setting the current category again raises nothing, so a listener does not start its list
    // afresh for no change.
    if (category == category_) return;
    category_ = category;
    if (OnChange) OnChange(*this);
}

void TTopicCategory::StepBack() {
    SetCategoryIdx(category_ <= 1 ? MaxCategoryIdx : category_ - 1);
}

void TTopicCategory::StepOn() {
    SetCategoryIdx(category_ >= MaxCategoryIdx ? 1 : category_ + 1);
}

void TTopicCategory::Play(const std::string& sound) {
    if (SFXPlayer) SFXPlayer->PlaySound(sound);
}

// Hit areas include their edges.
void TTopicCategory::UpdateHover(int x, int y) {
    const bool rows = y >= Top && y <= Top + ArrowHeight;
    overLeft_ = rows && x >= Left && x <= Left + ArrowWidth;
    // With Left at 460 and the default sizes, the left arrow spans 460 to 472, the caption 476 to
    // 605 and the right arrow 612 to 624, so no two areas overlap.
    overRight_ = rows && x >= Left + 152 && x <= Left + 152 + ArrowWidth;
    overCaption_ = y >= Top && y <= Top + CategoryTextHeight && x >= Left + 16 &&
                   x <= Left + 16 + CategoryTextWidth;
}

void TTopicCategory::MouseMoveAt(int x, int y) {
    const bool wasLeft = overLeft_, wasRight = overRight_, wasCaption = overCaption_;
    UpdateHover(x, y);
    // Compared with the flags from before, so the sound plays on entering an area and not on each
    // move inside it.
    if ((overLeft_ && !wasLeft) || (overRight_ && !wasRight) || (overCaption_ && !wasCaption))
        Play(SelectedSound);
    if ((overLeft_ || overRight_ || overCaption_) && Cursor) Cursor->SetHand();
}

void TTopicCategory::MouseDownAt(int x, int y, int button) {
    if (button != SDL_BUTTON_LEFT) return;
    UpdateHover(x, y);
    if (overLeft_ || overRight_ || overCaption_) Play(ClickSound);
    if (overLeft_)
        StepBack();
    else if (overRight_ || overCaption_)
        StepOn();
}

void TTopicCategory::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    if (key != SDLK_TAB || (modifiers & (KMOD_ALT | KMOD_CTRL))) return;
    Play(ClickSound);
    if (modifiers & KMOD_SHIFT)
        StepBack();
    else
        StepOn();
}

void TTopicCategory::Draw() {
    if (!DXDraw || !DXImageList) return;
    SDL_Surface* surface = DXDraw->Surface();
    const ImageItem& mover = DXImageList->FindImage(MoverImg);
    DrawFrame(surface, mover, Left, Top, overLeft_ ? 2 : 0);
    // Categories count from 1, the picture's frames from 0.
    DrawFrame(surface, DXImageList->FindImage(CategoriesImg), Left + 20, Top + 4, category_ - 1);
    DrawFrame(surface, mover, Left + 152, Top, overRight_ ? 3 : 1);
}

}  // namespace sagerun
