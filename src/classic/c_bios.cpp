// The classic C interface of the BIOS services.
#include "classic/internal/c_names.h"
#include "pc/machine.h"
#include "runtime/dos.h"

BRIX_C(int, bioskey, (int cmd)) {
    REGS r{};
    r.h.ah = std::uint8_t(cmd);
    int86(0x16, &r, &r);
    if (cmd == 0x01 || cmd == 0x11) {
        if (r.x.flags & 0x40) return 0;  // no key
        return r.x.ax ? r.x.ax : -1;     // CTRL-BREAK reads as 0
    }
    if (cmd == 0x02 || cmd == 0x12) return r.h.al;
    return r.x.ax;
}
BRIX_C(unsigned, _bios_keybrd, (unsigned cmd)) { return unsigned(classic_bioskey(int(cmd))) & 0xFFFF; }

// Interrupts 11h and 12h: the equipment word and the memory size that the
// power-on test left in the BIOS data area.
BRIX_C(int, biosequip, ()) {
    REGS r{};
    int86(0x11, &r, &r);
    return r.x.ax;
}
BRIX_C(unsigned, _bios_equiplist, ()) { return unsigned(classic_biosequip()); }
BRIX_C(int, biosmemory, ()) {
    REGS r{};
    int86(0x12, &r, &r);
    return r.x.ax;
}
BRIX_C(unsigned, _bios_memsize, ()) { return unsigned(classic_biosmemory()); }

BRIX_C(long, biostime, (int cmd, long newtime)) {
    REGS r{};
    r.h.ah = std::uint8_t(cmd ? 1 : 0);
    if (cmd) r.x.cx = std::uint16_t(newtime >> 16), r.x.dx = std::uint16_t(newtime & 0xFFFF);
    int86(0x1A, &r, &r);
    return cmd ? 0 : (long(r.x.cx) << 16) | r.x.dx;
}
BRIX_C(unsigned, _bios_timeofday, (unsigned cmd, long* t)) {
    if (!t) return 0;
    long v = classic_biostime(int(cmd), *t);
    if (cmd == 0) *t = v;
    return 0;
}

BRIX_C(int, biosprint, (int, int, int)) { return 0x01; }             // time-out
BRIX_C(int, bioscom, (int, char, int)) { return 0x8000; }            // time-out
BRIX_C(int, biosdisk, (int, int, int, int, int, int, void*)) { return 0x80; }  // drive not ready
