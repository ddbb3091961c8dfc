// The program's standard streams on the emulated DOS: stdout and stderr (and
// the C++ cout and cerr) written through DOS (handles 1 and 2) to the screen
// and on to the host's standard output and error, stdin (and
// cin) read as DOS reads the keyboard, a line at a time.
#pragma once
#include <cstdio>

namespace classic {

// Puts the DOS streams in place of stdin and stdout for the program's run.
void install_dos_streams();
// Puts the host's streams back (output still held is written first).
void remove_dos_streams();

// The DOS handle of a standard stream of the run (0, 1, 2) while it stands
// in its place, or -1 for any other stream.
int standard_handle(std::FILE* f);
// Whether `f` stands in the place of stdin, stdout or stderr now (the run's
// own stream, or a file the program put there).
bool is_standard(std::FILE* f);
// freopen() of such a stream: the file at host path `path` takes its place
// (a file put there before is closed). `path` nullptr keeps the stream and
// changes its mode: "b" turns the text mode's CR LF off, its absence back on.
// When the file cannot be opened, nullptr (errno says why) and the stream
// stays as it was.
std::FILE* reopen_standard(std::FILE* stream, const char* path, const char* mode);
// fclose() of what stands in a standard stream's place, its result in
// `result`: the run's own stream is flushed and stays for the run to close
// at its end (closing it twice would free it twice); a file the program
// put there is closed and the run's stream is back in its place. False for
// any other stream.
bool close_standard(std::FILE* f, int& result);
// setmode() of handle 0, 1 or 2 while the run's own stream stands there:
// `binary` turns the text mode's CR LF off, false back on. Whether it was
// binary (0 or 1), or -1 for any other handle.
int set_standard_mode(int handle, bool binary);
// read() of handle 0 and write() of handles 1 and 2 (what fileno gives for
// the standard streams), through what stands in that stream's place now.
// -1 with errno EBADF for a handle no standard stream has.
long read_standard(int handle, void* bytes, std::size_t n);
long write_standard(int handle, const void* bytes, std::size_t n);

}  // namespace classic
