#include "shell/MessageBoxes.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "MessageText.hpp"
#include "shell/Display.hpp"

namespace sagerun {

namespace {

// Without a desktop (SDL's dummy or offscreen video) there is nobody to
// answer a box, and SDL could still try to open one on a display it finds:
// the text goes to standard error only.
bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

SDL_Window* ParentWindow(Display* display) {
    if (!display) return nullptr;
    display->SetFullScreen(false);  // a box is never hidden behind the game
    return display->Window();
}

}  // namespace

void SdlMessageBoxes::ShowError(const std::string& text) {
    const std::string shown = escapeBytes(text);
    std::fprintf(stderr, "sagerun: %s\n", shown.c_str());
    SDL_Window* parent = ParentWindow(display_);
    if (Headless()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sagerun", shown.c_str(), parent);
}

bool SdlMessageBoxes::Confirm(const std::string& text) {
    SDL_Window* parent = ParentWindow(display_);
    if (Headless()) return false;
    const std::string shown = escapeBytes(text);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent, "Confirm",
                                  shown.c_str(), 2, buttons, nullptr};
    int chosen = 0;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return false;
    return chosen == 1;
}

}  // namespace sagerun
