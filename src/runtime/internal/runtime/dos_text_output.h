// Output to a DOS handle as the C run time's text mode writes it: each
// newline goes out as CR LF, through DOS function 40h.
#pragma once
#include <cstddef>

// Writes the n bytes to the handle (1 standard output, 2 standard error, or
// a file's), LF as CR LF, in as few calls of function 40h as its 16-bit
// count allows. Returns n.
int dos_write_text(int handle, const char* bytes, std::size_t n);
// The same without the text mode: the bytes as they are (binary mode), the
// console in raw mode meanwhile, so that the host too is given them as they
// are.
int dos_write_bytes(int handle, const char* bytes, std::size_t n);
// One or the other, as the stream's mode says.
inline int dos_write(int handle, const char* bytes, std::size_t n, bool binary) {
    return binary ? dos_write_bytes(handle, bytes, n) : dos_write_text(handle, bytes, n);
}
