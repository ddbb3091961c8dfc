// The exit statuses of a run that the emulator itself decides (the program's
// own exit codes pass through unchanged). docs/command-line.md lists them.
#pragma once

namespace host::exit_status {

constexpr int kUsage = 64;          // a bad option, script or script file (EX_USAGE)
constexpr int kProgramFault = 70;   // the program did what a PC would have crashed on (EX_SOFTWARE)
constexpr int kCannotWrite = 74;    // a snapshot, the trace or standard output lost (EX_IOERR)
constexpr int kTimeLimit = 124;     // --max-time passed
constexpr int kScriptTimeout = 125; // `until ... within` passed first
constexpr int kScriptUnplayed = 126; // the program ended before a script line that needed it
constexpr int kWindowClosed = 130;  // the person closed the window

}  // namespace host::exit_status
