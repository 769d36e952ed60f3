#pragma once
// TTopicCategory: the chooser of the topic browser's nine categories, its
// caption between two arrows. The left arrow steps back, the right arrow and
// the caption step on, both wrapping round; Tab and Shift+Tab do the same
// from the keyboard.

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"
#include "topics/BuiltInTopics.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TTopicCategory : public TStageObject, public TScreenObject {
   public:
    std::string CategoriesImg = img::TopicCategory;
    std::string MoverImg = img::TopicCategoryMover;
    int Left = 460, Top = 124;
    int MaxCategoryIdx = kTopicCategoryCount;
    int ArrowWidth = 12, ArrowHeight = 30;
    int CategoryTextWidth = 129, CategoryTextHeight = 30;
    std::string ClickSound = snd::Click;
    std::string SelectedSound = snd::Tik;
    std::function<void(TTopicCategory&)> OnChange;

    int CategoryIdx() const { return category_; }
    // Raises OnChange when the value changes.
    void SetCategoryIdx(int category);
    void StepBack();
    void StepOn();

    bool OverLeft() const { return overLeft_; }
    bool OverRight() const { return overRight_; }
    bool OverCaption() const { return overCaption_; }

    void Draw() override;
    void MouseMove(int x, int y) override { MouseMoveAt(x, y); }
    void MouseDown(int button, int x, int y) override { MouseDownAt(x, y, button); }
    void KeyDown(SDL_Keycode key, Uint16 modifiers) override;
    void MouseMoveAt(int x, int y);
    void MouseDownAt(int x, int y, int button);

   private:
    void UpdateHover(int x, int y);
    void Play(const std::string& sound);

    int category_ = 1;
    bool overLeft_ = false, overRight_ = false, overCaption_ = false;
};

}  // namespace sagerun
