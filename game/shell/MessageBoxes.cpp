#include "shell/MessageBoxes.hpp"

#include <SDL.h>

#include <cstdio>

#include "shell/Display.hpp"

namespace sagerun {

void SdlMessageBoxes::ShowError(const std::string& text) {
    std::fprintf(stderr, "sagerun: %s\n", text.c_str());
    SDL_Window* parent = nullptr;
    if (display_) {
        display_->SetFullScreen(false);
        parent = display_->Window();
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sagerun", text.c_str(), parent);
}

bool SdlMessageBoxes::Confirm(const std::string& text) {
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
