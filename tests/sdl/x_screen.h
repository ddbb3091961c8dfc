// What the X server shows of a window, read back from the server itself
// (a window host's read_window reads the renderer's own copy, which a frame
// that sends only what changed could leave unsent).
#pragma once
#include "host/render/image.h"

struct SDL_Window;

namespace sdl_test {

// The window's pixels as 0xRRGGBB; empty when it is not an X window.
host::Image on_screen(SDL_Window* window);

}  // namespace sdl_test
