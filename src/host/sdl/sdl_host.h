// The window host: the emulated PC in a real SDL2 window, with the
// speaker's sound.
#pragma once
#include <memory>
#include <string>

#include "host/render/host_options.h"
#include "pc/host.h"

namespace host {

// nullptr with a message when SDL cannot open a window.
std::unique_ptr<pc::Host> make_sdl_host(const HostOptions& options, double pc_speed, std::string& error);

// The program on a host of make_sdl_host has ended: its last screen stays,
// titled "NAME has ended - press a key or close", until the user presses a
// key or closes the window, as a PC keeps its last lines on the screen.
void show_end_in_window(pc::Host& sdl_host, pc::HostPort port);

}  // namespace host
