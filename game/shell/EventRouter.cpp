#include "shell/EventRouter.hpp"

#include "shell/Display.hpp"
#include "shell/Game.hpp"

namespace sagerun {

void RouteEvent(const SDL_Event& e, TGame& form, Display* display, LoopState& loop) {
    // SDL's renderer already turns the mouse events' window coordinates into
    // the back surface's (its logical size): they are used as they come.
    auto toSurface = [](int lx, int ly, int& x, int& y) { x = lx, y = ly; };
    switch (e.type) {
        case SDL_QUIT:
            if (form.MayClose()) {
                form.Shutdown();
                loop.Quit = true;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    loop.Active = false;
                    form.AppDeactivated();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    loop.Active = true;
                    form.AppActivated();
                    break;
                case SDL_WINDOWEVENT_MAXIMIZED: form.Guarded([&] { form.WindowMaximised(); }); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION: {
            int x, y;
            toSurface(e.motion.x, e.motion.y, x, y);
            form.Guarded([&] { form.MouseMove(x, y); });
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int x, y;
            toSurface(e.button.x, e.button.y, x, y);
            const int button = e.button.button;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                form.Guarded([&] { form.MouseDown(button, x, y); });
            else
                form.Guarded([&] { form.MouseUp(button, x, y); });
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x, y;
            // The wheel's event may carry its position unconverted: the
            // window's pointer is converted here (without a window, as given).
            if (display) {
                int wx = 0, wy = 0;
                SDL_GetMouseState(&wx, &wy);
                display->WindowToSurface(wx, wy, x, y);
            } else {
                x = e.wheel.mouseX, y = e.wheel.mouseY;
            }
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches != 0) form.Guarded([&] { form.MouseWheel(x, y, notches); });
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            const Uint16 mods = e.key.keysym.mod;
            // A key taken by a modal dialog (even one that closes it) is
            // not typed into the screen beneath as well.
            const bool modal = form.Modal != nullptr;
            form.Guarded([&] { form.KeyDown(key, mods); });
            if (modal) break;
            // Keys that type a control character; SDL sends no text for them.
            char c = 0;
            if (key == SDLK_ESCAPE) c = 27;
            else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !(mods & KMOD_ALT)) c = 13;
            else if (key == SDLK_BACKSPACE) c = 8;
            if (c) form.Guarded([&] { form.KeyPress(c); });
            break;
        }
        case SDL_TEXTINPUT:
            for (char c : FoldTypedText(e.text.text)) form.Guarded([&] { form.KeyPress(c); });
            break;
        default: break;
    }
}

}  // namespace sagerun
