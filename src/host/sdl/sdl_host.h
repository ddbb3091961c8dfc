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

}  // namespace host
