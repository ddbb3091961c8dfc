// Blinking or bright backgrounds, and display refresh off and on.
#include "runtime/dos.h"
#include "video/vidbios.h"

namespace {

void blink(uint8_t on) {
    REGS r{};
    r.x.ax = 0x1003;
    r.h.bl = on;
    int86(0x10, &r, &r);
}

void refresh(uint8_t off) {
    REGS r{};
    r.h.ah = 0x12;
    r.h.al = off;
    r.h.bl = 0x36;
    int86(0x10, &r, &r);
}

}  // namespace

void blinkoff() { blink(0); }
void blinkon() { blink(1); }
void screenoff() { refresh(1); }
void screenon() { refresh(0); }
