#include "host/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && BRIX_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace host {

bool has_window_manager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11) && BRIX_HAVE_X11
    if (info.subsystem == SDL_SYSWM_X11) {
        // A window manager of our day says so on the root window
        // (_NET_SUPPORTING_WM_CHECK, naming a window of its own).
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                           &type, &format, &items, &left, &data);
        const bool present = got == Success && type == XA_WINDOW && items == 1;
        if (data) XFree(data);
        return present;
    }
#endif
    return true;
}

}  // namespace host
