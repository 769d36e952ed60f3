#pragma once
// The entry of Guess Now: the phrase's two rows with a dot for every letter,
// which the player retypes in full (also the letters already on the shelf).
// Spaces, apostrophes, hyphens and other characters stay as they are; the
// cursor only visits the slots (dots and typed letters). Only the letter keys,
// Backspace and Enter act.

#include <SDL.h>

#include <functional>
#include <string>

#include "AssetNames.hpp"
#include "gfx/StageObject.hpp"

namespace sagerun {

class TGuessNowInput : public TStageObject {
   public:
    int Left = 0;
    int TopTextUp = 0, TopTextBottom = 0;
    std::string TickSound = snd::Tik;

    std::function<void(TGuessNowInput&, bool /*InputFull*/)> OnInputChange;
    std::function<void(TGuessNowInput&)> OnSubmit;

    void BeginInput(const std::string& up, const std::string& low);
    void KeyDown(SDL_Keycode key);
    bool InputFull() const;
    void Draw();

    // The rows as typed so far, the cursor (position 1.., row 1..2).
    const std::string& Row(int row) const { return rows_[row == 2 ? 1 : 0]; }
    int CursorPos() const { return pos_; }
    int CursorRow() const { return row_; }
    // The underscore under the cursor showed in the last frame.
    bool CursorShown() const { return cursorShown_; }

   private:
    std::string& Cur() { return rows_[row_ - 1]; }
    void TypeLetter(char c);
    void Erase();
    static bool Slot(char c) { return c == '.' || (c >= 'A' && c <= 'Z'); }
    static int FirstSlot(const std::string& row);
    static int LastSlot(const std::string& row);

    std::string rows_[2];
    int pos_ = 1, row_ = 1;
    int blink_ = 0;
    bool cursorShown_ = false;
};

}  // namespace sagerun
