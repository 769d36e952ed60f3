#include "shell/MessageBoxes.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "MessageText.hpp"
#include "shell/Display.hpp"

namespace sagerun {

// The desktop's box does not wrap a long line: it would run off the screen.
// Lines are broken at spaces before `width` characters; a word longer than a
// line (a file's path) stays whole.
std::string WrapForBox(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t lineStart = 0;  // in out
    std::size_t lastSpace = std::string::npos;
    for (char c : text) {
        out += c;
        if (c == '\n') {
            lineStart = out.size();
            lastSpace = std::string::npos;
            continue;
        }
        if (c == ' ') lastSpace = out.size() - 1;
        if (out.size() - lineStart > width && lastSpace != std::string::npos) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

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
    const std::string wrapped = WrapForBox(shown);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sagerun", wrapped.c_str(), parent);
}

bool SdlMessageBoxes::Confirm(const std::string& text) {
    SDL_Window* parent = ParentWindow(display_);
    if (Headless()) return false;
    const std::string shown = WrapForBox(escapeBytes(text));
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
