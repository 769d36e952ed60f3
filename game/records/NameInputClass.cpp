/*
 * Builds the entry one character at a time, treating codes 8 and 13 as commands, and draws it at
 * Left, Top with a caret two pixels higher. Presets go through the same key handling as typing.
 */
#include "records/NameInputClass.hpp"

#include "gfx/BackSurface.hpp"
#include "records/PlayerName.hpp"

namespace sagerun {

void TNameInput::KeyPressed(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c == 8) {
        if (!entry_.empty()) entry_.pop_back();
    } else if (c == 13) {
        if (OnEntryConfirmed) OnEntryConfirmed(*this);
    } else if (isPlayerNameChar(c) && entry_.size() < kPlayerNameMax) {
        entry_ += c;
    }
}

void TNameInput::SetEntry(const std::string& text) {
    entry_.clear();
    // Codes 8 and 13 are skipped so that a preset neither erases its own characters nor raises
    // OnEntryConfirmed.
    for (char c : text)
        if (c != 8 && c != 13) KeyPressed(c);
}

bool TNameInput::IsBlank() const {
    return entry_.find_first_not_of(' ') == std::string::npos;
}

void TNameInput::Draw() {
    blinkElapsed_ += DXTimerInterval;
    if (blinkElapsed_ >= BlinkInterval) {
        blinkElapsed_ = 0;
        caretOn_ = !caretOn_;
    }
    if (!DXDraw) return;
    DXDraw->Font = CanvasFont{"Arial", 11, fsBold, {255, 255, 255, 255}};
    if (entry_.empty() && caretOn_) DXDraw->TextOut(Left, Top - 2, "|");
    DXDraw->TextOut(Left, Top, entry_);
    DXDraw->ReleaseCanvas();
}

}  // namespace sagerun
