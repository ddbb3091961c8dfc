// The sixteen attribute palette registers and the overscan register, as one
// 17-byte block, and the border colour.
#include "runtime/dos.h"
#include "video/vidbios.h"

namespace {

void palette_block(uint16_t ax, void* buffer) {
    REGS r{};
    SREGS s{};
    r.x.ax = ax;
    int86x(0x10, &r, &r, &s, buffer);
}

}  // namespace

void readpalette(void* buffer) { palette_block(0x1009, buffer); }

// The BIOS only reads the buffer for this service.
void writepalette(const void* buffer) { palette_block(0x1002, const_cast<void*>(buffer)); }

void restorepalette(const void* buffer) { writepalette(buffer); }

void bordercolor(int16_t color) {
    REGS r{};
    r.h.ah = 0x0B;
    r.h.bh = 0;
    r.h.bl = uint8_t(color);
    int86(0x10, &r, &r);
}
