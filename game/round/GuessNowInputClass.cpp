/*
 * Turns a phrase into two rows of dots and lets the player fill them in from the keyboard.
 * BeginInput masks the rows and places the cursor; KeyDown then edits the slot under it through
 * TypeLetter and Erase, and reports through the callbacks. Draw advances the blink and paints both
 * rows. Positions and rows are one-based throughout, so string indexes subtract one.
 */
#include "round/GuessNowInputClass.hpp"

#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"

namespace sagerun {

namespace {

const std::string kBlink = "00000011111";

// Folds lower case to capitals first, so one test masks both: "Don't" becomes "...'.".
std::string Dotted(std::string row) {
    for (char& c : row) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') c = '.';
    }
    return row;
}

}  // namespace

// Returns a one-based position, leaving 0 free to mean that the row has no slot.
int TGuessNowInput::FirstSlot(const std::string& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (Slot(row[i])) return int(i) + 1;
    return 0;
}

int TGuessNowInput::LastSlot(const std::string& row) {
    for (std::size_t i = row.size(); i > 0; --i)
        if (Slot(row[i - 1])) return int(i);
    return 0;
}

void TGuessNowInput::BeginInput(const std::string& up, const std::string& low) {
    rows_[0] = Dotted(up);
    rows_[1] = Dotted(low);
    blink_ = 0;
    row_ = 1;
    pos_ = 1;
    // A first row without slots sends the cursor to row 2. With none in either row it rests at 1,
    // 1, where TypeLetter rejects every letter.
    if (const int first = FirstSlot(rows_[0])) {
        pos_ = first;
    } else if (const int second = FirstSlot(rows_[1])) {
        row_ = 2;
        pos_ = second;
    }
}

bool TGuessNowInput::InputFull() const {
    return rows_[0].find('.') == std::string::npos && rows_[1].find('.') == std::string::npos;
}

void TGuessNowInput::TypeLetter(char c) {
    std::string& row = Cur();
    if (pos_ < 1 || pos_ > int(row.size()) || !Slot(row[std::size_t(pos_ - 1)])) return;
    row[std::size_t(pos_ - 1)] = c;
    // Fixed characters are skipped: in "..'." a letter typed at 2 moves the cursor to 4.
    for (int p = pos_ + 1; p <= int(row.size()); ++p)
        if (Slot(row[std::size_t(p - 1)])) {
            pos_ = p;
            return;
        }
    // The row is done: on to the first slot of row 2; the last slot of row 2
    // takes every further letter.
    if (row_ == 1)
        if (const int first = FirstSlot(rows_[1])) {
            row_ = 2;
            pos_ = first;
        }
}

void TGuessNowInput::Erase() {
    std::string& row = Cur();
    if (pos_ < 1 || pos_ > int(row.size())) return;
    char& here = row[std::size_t(pos_ - 1)];
    // A letter under the cursor is cleared in place; this happens at the last slot of row 2, where
    // the cursor stays after typing. On a dot, the cursor steps back and clears the previous slot
    // instead, crossing into row 1 if needed.
    if (here >= 'A' && here <= 'Z') {
        here = '.';
        return;
    }
    if (here != '.') return;
    for (int p = pos_ - 1; p >= 1; --p)
        if (Slot(row[std::size_t(p - 1)])) {
            pos_ = p;
            row[std::size_t(p - 1)] = '.';
            return;
        }
    if (row_ == 2)
        if (const int last = LastSlot(rows_[0])) {
            row_ = 1;
            pos_ = last;
            rows_[0][std::size_t(last - 1)] = '.';
        }
}

void TGuessNowInput::KeyDown(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) {
        Erase();
        if (SFXPlayer) SFXPlayer->PlaySound(TickSound);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        if (InputFull() && OnSubmit) OnSubmit(*this);
    } else if (key >= SDLK_a && key <= SDLK_z) {
        // SDL letter keycodes are consecutive, so SDLK_c gives 'A' + 2, a capital C.
        TypeLetter(char('A' + (key - SDLK_a)));
        if (SFXPlayer) SFXPlayer->PlaySound(TickSound);
    } else {
        return;  // the keypad, function keys and the rest type nothing
    }
    // Enter gets here too, after OnSubmit has returned, so listeners are notified even though no
    // letter changed.
    if (OnInputChange) OnInputChange(*this, InputFull());
}

void TGuessNowInput::Draw() {
    if (++blink_ > int(kBlink.size())) blink_ = 1;
    cursorShown_ = kBlink[std::size_t(blink_ - 1)] == '1';
    if (!DXDraw) return;
    BackSurface& canvas = *DXDraw;
    canvas.Font = CanvasFont{"Courier New", 11, fsBold, SDL_Color{255, 255, 0, 255}};
    // The font is monospaced, so pos_ - 1 spaces put the underscore below its character: three
    // spaces for position 4.
    if (cursorShown_)
        canvas.TextOut(Left, row_ == 2 ? TopTextBottom : TopTextUp,
                       std::string(std::size_t(pos_ - 1), ' ') + "_");
    canvas.Font.colour = SDL_Color{225, 225, 225, 255};
    canvas.TextOut(Left, TopTextUp, rows_[0]);
    canvas.TextOut(Left, TopTextBottom, rows_[1]);
}

}  // namespace sagerun
