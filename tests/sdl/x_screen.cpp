#include "x_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sdl_test {

host::Image on_screen(SDL_Window* window) {
    host::Image out;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return out;
    Display* display = info.info.x11.display;
    const Window id = info.info.x11.window;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, id, &a) || a.width <= 0 || a.height <= 0) return out;
    XImage* image = XGetImage(display, id, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image) return out;
    out.resize(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.pixels[std::size_t(y) * std::size_t(a.width) + std::size_t(x)] =
                std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFFu;
    XDestroyImage(image);
    return out;
}

}  // namespace sdl_test
