// Reading files of a person's own: only a regular file is taken, and
// nothing blocks on the way (a FIFO or a device named as input is refused
// at once instead of waiting for a writer).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_error.h"

namespace files {

// A descriptor open on `path` with `flags` (O_RDONLY, O_RDWR, ...), or -1
// with `error` set when it is missing, cannot be opened, or is anything but
// a regular file. Links are followed. O_CREAT makes a new file of `mode`
// (less the umask); O_TRUNC empties the file only once it is known to be a
// regular one. The descriptor blocks as usual and closes on exec.
int open_regular(const std::string& path, int flags, FileError& error, unsigned mode = 0666);

// Why `path` cannot be read as a regular file; none when it can.
FileError check_regular(const std::string& path);

// The whole of a regular file of at most `max_bytes`; false with `error`
// set (too_large past the limit) and `bytes` untouched otherwise.
bool read_regular_file(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t max_bytes,
                       FileError& error);

}  // namespace files
