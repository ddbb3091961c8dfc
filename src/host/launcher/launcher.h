// Runs a DOS program on the emulated PC in one of the hosts, with the
// emulator's command line (see docs/command-line.md).
#pragma once

namespace host {

// The program's entry point: what main() was to the DOS program. Its result
// is its exit code.
using ProgramMain = int (*)();

// Parses the options, builds the PC and the host, runs `program` on it and
// returns the process's exit status. `name` names the program in messages.
int run_program(int argc, char** argv, ProgramMain program, const char* name);

}  // namespace host
