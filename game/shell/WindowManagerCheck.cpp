#include <SDL_syswm.h>

#include "shell/Display.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sagerun {

// A window manager that follows the common desktop rules announces itself on
// the root window (_NET_SUPPORTING_WM_CHECK); a bare X server has no such
// property. Other video systems always have someone placing the windows.
bool WithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    ::Display* x = info.info.x11.display;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW,
                                       &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return got != Success || type != XA_WINDOW || count == 0;
#else
    (void)window;
    return false;
#endif
}

}  // namespace sagerun
