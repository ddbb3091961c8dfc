// Whether a window manager looks after the window: one that can make it
// full screen when asked. An X server alone (a kiosk, a virtual display)
// has none; Wayland's compositor always is one.
#pragma once

struct SDL_Window;

namespace host {

bool has_window_manager(SDL_Window* window);

}  // namespace host
