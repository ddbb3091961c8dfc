// The editor as a program on the emulated PC.
#pragma once
#include <string>

namespace kel {

// The file to open at the start ("" for a new icon).
void set_start_file(std::string name);
// The program's entry point: 0 when the user quits, 1 when 640x480x16
// graphics cannot be had.
int kelvorad_main();

}  // namespace kel
