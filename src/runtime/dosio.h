// DOS standard output and files. Standard output goes onto the screen
// through the BIOS teletype, as DOS writes it, and on to the host; files
// resolve under the emulated drive's current directory.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

// Standard output of the DOS program (handle 1).
int dos_printf(const char* format, ...);
int dos_vprintf(const char* format, std::va_list args);
int dos_puts(const char* s);   // the text and a newline
int dos_putchar(int c);

// Opens a file of the emulated drive's current directory, as fopen() does.
// A name that would leave that directory (absolute, a drive, or "..") is
// refused as a missing file (nullptr, errno ENOENT). DOS names match
// regardless of case.
std::FILE* dos_fopen(const char* name, const char* mode);

// The host path for a DOS file name, or "" when the name is refused.
std::string dos_path(const char* name);
