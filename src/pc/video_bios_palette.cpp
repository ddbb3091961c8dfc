// The video BIOS's colour services: the border colour (AH=0Bh), the palette
// registers and the DAC (AH=10h), and display refresh (AH=12h, BL=36h) with
// the EGA information beside it (BL=10h).
#include <algorithm>
#include <cstring>

#include "pc/machine.h"

namespace pc {

namespace {

// A DAC write costs what a VGA BIOS of the time spent on it: it waited for
// the retrace before touching the DAC.
void charge_dac_write(Machine& m) {
    ++m.vga.dac_writes;
    m.activity();
    if (m.config().dac_write_time > 0) m.wait_until(m.now() + m.config().dac_write_time);
}

Rgb6 rgb6(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Rgb6{std::uint8_t(r & 0x3F), std::uint8_t(g & 0x3F), std::uint8_t(b & 0x3F)};
}

// The weighted sum of the BIOS's gray shades (30% red, 59% green, 11% blue).
std::uint8_t gray_of(const Rgb6& c) {
    return std::uint8_t(std::min(63, (c.r * 30 + c.g * 59 + c.b * 11 + 50) / 100));
}

void set_border(Machine& m, Registers& r) {
    if (r.bh() != 0) return;  // CGA palette selection: nothing on a VGA text screen
    m.vga.overscan = m.vga.palette[r.bl() & 0x0F];
}

void palette_and_dac(Machine& m, Registers& r) {
    Vga& vga = m.vga;
    auto* block = static_cast<std::uint8_t*>(r.far_ptr);
    switch (r.al()) {
    case 0x00:  // set one palette register
        if (r.bl() < 16) vga.palette[r.bl()] = r.bh() & 0x3F;
        else if (r.bl() == 0x11) vga.overscan = r.bh();
        break;
    case 0x01:  // set the overscan register
        vga.overscan = r.bh();
        break;
    case 0x02:  // set all palette registers and the overscan from ES:DX
        if (!block) break;
        for (int i = 0; i < 16; ++i) vga.palette[i] = block[i] & 0x3F;
        vga.overscan = block[16];
        break;
    case 0x03:  // attribute bit 7: blink (BL=1) or bright background (BL=0)
        if (r.bl() <= 1) vga.blink = r.bl() == 1;
        break;
    case 0x07:  // read one palette register
        if (r.bl() < 16) r.set_bh(vga.palette[r.bl()]);
        else if (r.bl() == 0x11) r.set_bh(vga.overscan);
        break;
    case 0x08:  // read the overscan register
        r.set_bh(vga.overscan);
        break;
    case 0x09:  // read all palette registers and the overscan into ES:DX
        if (!block) break;
        std::memcpy(block, vga.palette.data(), 16);
        block[16] = vga.overscan;
        break;
    case 0x10:  // set one DAC register
        vga.dac[r.bx & 0xFF] = rgb6(r.dh(), r.ch(), r.cl());
        charge_dac_write(m);
        break;
    case 0x12: {  // set a block of DAC registers from ES:DX
        if (!block) break;
        const int first = r.bx & 0xFF;
        const int n = std::min<int>(r.cx, 256 - first);
        for (int i = 0; i < n; ++i)
            vga.dac[first + i] = rgb6(block[3 * i], block[3 * i + 1], block[3 * i + 2]);
        charge_dac_write(m);
        break;
    }
    case 0x15: {  // read one DAC register
        const Rgb6& c = vga.dac[r.bx & 0xFF];
        r.set_dh(c.r);
        r.set_ch(c.g);
        r.set_cl(c.b);
        break;
    }
    case 0x17: {  // read a block of DAC registers into ES:DX
        if (!block) break;
        const int first = r.bx & 0xFF;
        const int n = std::min<int>(r.cx, 256 - first);
        for (int i = 0; i < n; ++i) {
            block[3 * i] = vga.dac[first + i].r;
            block[3 * i + 1] = vga.dac[first + i].g;
            block[3 * i + 2] = vga.dac[first + i].b;
        }
        break;
    }
    case 0x1B: {  // sum DAC registers BX..BX+CX-1 to gray shades
        const int first = r.bx & 0xFF;
        const int n = std::min<int>(r.cx, 256 - first);
        for (int i = 0; i < n; ++i) {
            const std::uint8_t gray = gray_of(vga.dac[first + i]);
            vga.dac[first + i] = Rgb6{gray, gray, gray};
        }
        if (n > 0) charge_dac_write(m);
        break;
    }
    default:
        break;
    }
}

void alternate_select(Machine& m, Registers& r) {
    if (r.bl() == 0x10) {  // EGA information: what a program asks to find an EGA or better
        r.set_bh(0);       // a colour display
        r.set_bl(3);       // 256 KB of display memory
        r.set_ch(0);       // feature bits
        r.set_cl(9);       // switch settings of a colour display at its best
        return;
    }
    if (r.bl() != 0x36) return;
    if (r.al() > 1) return;
    m.vga.display_on = r.al() == 0;
    m.activity();
    r.set_al(0x12);  // function supported
}

}  // namespace

void video_bios_palette(Machine& m, Registers& r) {
    switch (r.ah()) {
    case 0x0B: set_border(m, r); break;
    case 0x10: palette_and_dac(m, r); break;
    case 0x12: alternate_select(m, r); break;
    default: break;
    }
}

}  // namespace pc
