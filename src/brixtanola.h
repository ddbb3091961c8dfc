// Everything a program written on the library needs, in one header: the
// library, and host::run_program to run its main() on the emulated PC.
// Link brixtanola::brixtanola for every host (a window, a terminal,
// headless), or brixtanola::brixtanola_headless for the headless host alone,
// which needs neither SDL2 nor libchafa.
#pragma once

#include "brixtanola_library.h"
#include "host/launcher/launcher.h"
