// The program's standard streams on the emulated DOS: stdout and stderr (and
// the C++ cout and cerr) written through DOS (handles 1 and 2) to the screen
// and on to the host's standard output and error, stdin (and
// cin) read as DOS reads the keyboard, a line at a time.
#pragma once

namespace classic {

// Puts the DOS streams in place of stdin and stdout for the program's run.
void install_dos_streams();
// Puts the host's streams back (output still held is written first).
void remove_dos_streams();

}  // namespace classic
