#include "shell/MessageBoxes.hpp"

#include <SDL.h>

#include <cstdio>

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

void SdlMessageBoxes::ShowError(const std::string& raw) {
    std::fprintf(stderr, "sagerun: %s\n", raw.c_str());
    const std::string text = WrapForBox(raw);
    SDL_Window* parent = nullptr;
    if (display_) {
        display_->SetFullScreen(false);
        parent = display_->Window();
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sagerun", text.c_str(), parent);
}

bool SdlMessageBoxes::Confirm(const std::string& raw) {
    const std::string text = WrapForBox(raw);
    SDL_Window* parent = nullptr;
    if (display_) {
        display_->SetFullScreen(false);
        parent = display_->Window();
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent, "Confirm", text.c_str(),
                                  2, buttons, nullptr};
    int chosen = 0;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return false;
    return chosen == 1;
}

}  // namespace sagerun
