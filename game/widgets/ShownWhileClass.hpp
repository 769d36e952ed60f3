#pragma once
// An object of a screen that shows and takes the mouse only while a
// condition holds (links shared with another screen that are not always
// part of this one).

#include <functional>
#include <utility>

#include "widgets/ScreenObjectClass.hpp"

namespace sagerun {

class TShownWhile : public TScreenObject {
   public:
    TShownWhile(TScreenObject& object, std::function<bool()> shown)
        : object_(object), shown_(std::move(shown)) {}
    void Draw() override {
        if (shown_()) object_.Draw();
    }
    void MouseMove(int x, int y) override {
        if (shown_()) object_.MouseMove(x, y);
    }
    void MouseDown(int button, int x, int y) override {
        if (shown_()) object_.MouseDown(button, x, y);
    }
    void MouseUp(int button, int x, int y) override {
        if (shown_()) object_.MouseUp(button, x, y);
    }

   private:
    TScreenObject& object_;
    std::function<bool()> shown_;
};

}  // namespace sagerun
