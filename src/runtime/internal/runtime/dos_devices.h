// The devices DOS names in every folder: CON (the console), NUL (nothing),
// PRN and AUX (the printer and the serial port, with LPT1-LPT3 and
// COM1-COM4). Their names stand for the device with any extension
// ("NUL.TXT") and in any folder; a program that opens one never makes a
// host file of that name. There is no printer or serial port here: PRN
// and AUX are NUL.
#pragma once
#include <cstdio>
#include <string>

enum class DosDevice { none, console, nothing };

// The device the last part of the DOS name `name` names, if any.
DosDevice dos_device(const char* name);

// The device opened as fopen() opens a file: the console reads lines typed
// at the keyboard and writes through DOS's standard output ("b" in `mode`
// without the text mode's CR LF); nothing reads as an empty file and takes
// every write.
std::FILE* dos_open_device(DosDevice device, const char* mode);

// A line typed at the keyboard as DOS reads one (function 0Ah, 127
// characters at most), echoed, with its new line on the screen; without
// its CR.
std::string dos_read_console_line();

// What a reader of the console has left of the line it took last, handed
// out a piece at a time, and the next line read once it is all taken. In
// text mode a line ends with LF, and one that starts with CTRL-Z is the end
// of the input; in binary mode it ends with CR LF, and CTRL-Z is a
// character.
struct DosTypedLine {
    std::string text;
    std::size_t at = 0;
    bool binary = false;

    // Up to `size` bytes into `bytes`; how many (0: the end of the input).
    std::size_t read(char* bytes, std::size_t size);
};
