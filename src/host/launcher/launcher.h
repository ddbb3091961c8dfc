// Runs a DOS program on the emulated PC in one of the hosts, with the
// emulator's command line (see docs/command-line.md).
#pragma once
#include <string>

namespace host {

// The program's entry point: what main() was to the DOS program. Its result
// is its exit code.
using ProgramMain = int (*)();

// Parses the options, builds the PC and the host, runs `program` on it and
// returns the process's exit status. `name` names the program in messages.
int run_program(int argc, char** argv, ProgramMain program, const char* name);

// The same for a program that comes with files of its own: unless --data-dir
// names another, the emulated drive is its data folder, found next to the
// program: NAME-data beside it in the build, share/brixtanola/NAME beside its
// bin folder when installed. Without either it is the current directory.
int run_program(int argc, char** argv, ProgramMain program, const char* name, const char* data_folder);

// Where run_program looks for the data folder `name` of the running program
// ("" when there is none).
std::string program_data_folder(const std::string& name);

}  // namespace host
