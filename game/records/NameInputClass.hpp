#pragma once
// The name entry of the new-player dialog: typed characters in white Arial
// 11 bold, a blinking caret "|" while nothing is typed yet. Takes A..Z (a..z
// upper-cased), 0..9 and the space, at most 12 characters; Backspace takes
// the last one back, Enter raises OnEntryConfirmed.

#include <functional>
#include <string>

#include "gfx/StageObject.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

class TNameInput : public TStageObject, public TScreenObject {
   public:
    int Left = 0, Top = 0;
    int BlinkInterval = 350;  // ms
    std::function<void(TNameInput& sender)> OnEntryConfirmed;

    void KeyPressed(char c);
    void SetEntry(const std::string& text);
    const std::string& Entry() const { return entry_; }
    // Nothing but spaces, or nothing at all.
    bool IsBlank() const;
    bool CaretOn() const { return caretOn_; }

    // Advances the caret's blink by one frame and draws the entry.
    void Draw() override;

   private:
    std::string entry_;
    bool caretOn_ = true;
    int blinkElapsed_ = 0;
};

}  // namespace sagerun
