#pragma once
// A screen object made of one drawing step (a line of canvas text, a delayer
// that counts frames while its screen shows); it takes no mouse.

#include <functional>
#include <utility>

#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TPainter : public TScreenObject {
   public:
    explicit TPainter(std::function<void()> paint) : paint_(std::move(paint)) {}
    void Draw() override {
        if (paint_) paint_();
    }

   private:
    std::function<void()> paint_;
};

}  // namespace sagerun
