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
