#include "pc/machine.h"

namespace pc {

// Palette registers, the DAC, the border, blinking and display refresh.
void video_bios_palette(Machine& m, Registers& r) {
    (void)m;
    (void)r;
}

}  // namespace pc
