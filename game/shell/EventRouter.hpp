#pragma once
// Turns SDL events into the main form's handlers: window coordinates become
// surface coordinates, typed text becomes characters (accented letters fold
// to their base letter), Esc, Enter and Backspace arrive as characters too.

#include <SDL.h>

#include <string>

namespace sagerun {

class TFormMain;
class Display;

struct LoopState {
    bool Active = true;
    bool Quit = false;
};

void RouteEvent(const SDL_Event& event, TFormMain& form, Display* display, LoopState& loop);

// The characters a piece of UTF-8 text types: ASCII as it is, Latin letters
// with accents as their base letter, anything else dropped.
std::string FoldTypedText(const char* utf8);

}  // namespace sagerun
