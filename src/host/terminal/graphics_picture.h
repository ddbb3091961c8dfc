// A graphics page as RGB pixels: the visible page through the palette
// registers (16-colour modes) and the DAC, with the mouse pointer drawn on
// top from the driver's masks.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {
class Machine;
}

namespace host::terminal {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
};

void capture_graphics_picture(const pc::Machine& m, Picture& out);

}  // namespace host::terminal
