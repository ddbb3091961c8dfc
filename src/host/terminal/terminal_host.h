// The terminal host: the emulated PC in an ANSI terminal. The text screen
// drawn cell by cell (truecolour or 256 colours, CP437 as Unicode), graphics
// pages as sixel, kitty or symbol pictures, keys and SGR mouse reports as
// the PC's keyboard and mouse, the speaker through an audio device when one
// opens. The terminal is restored on every way out.
#pragma once
#include <memory>
#include <string>

#include "host/render/host_options.h"
#include "pc/host.h"

namespace host {

// nullptr and a message in `error` when standard input and output are not a
// terminal.
std::unique_ptr<pc::Host> make_terminal_host(const HostOptions& options, double pc_speed, std::string& error);

}  // namespace host
