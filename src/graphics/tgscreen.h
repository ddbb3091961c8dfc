// Graphics start-up for programs of the library: the VGA modes through the
// linked EGAVGA driver, 320x200x256 through the VGA256 user driver. Whether
// the mode was entered is graphresult()'s to tell; the result 1 says nothing.
#pragma once
#include <cstdint>

class Tgscreen {
public:
    int16_t vgahi();   // 640x480x16
    int16_t vgamed();  // 640x350x16
    int16_t vgalo();   // 640x200x16
    int16_t vga256();  // 320x200x256
    // The whole screen in `colour`, the pointer hidden meanwhile.
    void clear(int16_t colour);
};
