#pragma once
// Turns SDL events into the main form's handlers: window coordinates become
// surface coordinates, typed text becomes characters (accented letters fold
// to their base letter), Esc, Enter and Backspace arrive as characters too.

#include <SDL.h>

#include "TextFolding.hpp"  // FoldTypedText: typed text as characters

namespace sagerun {

class TGame;
class Display;

struct LoopState {
    bool Active = true;
    bool Quit = false;
};

void RouteEvent(const SDL_Event& event, TGame& form, Display* display, LoopState& loop);

}  // namespace sagerun
