// Fades, instant black, slides, any mix, the standard palette and gray
// shades: each step one BIOS call, with no pause of its own between steps.
#include "runtime/dos.h"
#include "video/standard_colors.h"
#include "video/vidbios.h"

using vidbios::kDacRegister;
using vidbios::kStandard;

namespace {

// One call of the BIOS's "set individual DAC register" (AX=1010h); only the
// low byte of each intensity reaches it.
void dac_write(uint16_t reg, int16_t red, int16_t green, int16_t blue) {
    REGS r{};
    r.x.ax = 0x1010;
    r.x.bx = reg;
    r.h.dh = uint8_t(red);
    r.h.ch = uint8_t(green);
    r.h.cl = uint8_t(blue);
    int86(0x10, &r, &r);
}

// How each component of a fading colour follows the step counter s:
// 0 stays 0, 1 is s, 2 is s / 2, 3 is s / 3.
struct Fade {
    int top;  // s runs over 0..top
    uint8_t red, green, blue;
};
constexpr Fade kFades[16] = {
    {0, 0, 0, 0},  {42, 0, 0, 1}, {42, 0, 1, 0}, {42, 0, 1, 1}, {42, 1, 0, 0}, {42, 1, 0, 1},
    {42, 1, 2, 0}, {42, 1, 1, 1}, {42, 2, 2, 2}, {63, 3, 3, 1}, {63, 3, 1, 3}, {63, 3, 1, 1},
    {63, 1, 3, 3}, {63, 1, 3, 1}, {63, 1, 1, 3}, {63, 1, 1, 1},
};

int16_t component(uint8_t rule, int s) { return int16_t(rule == 0 ? 0 : s / rule); }

void fade_step(int16_t color, int s) {
    const Fade& f = kFades[color];
    dac_write(kDacRegister[color], component(f.red, s), component(f.green, s), component(f.blue, s));
}

bool fadeable(int16_t color) { return color >= 1 && color <= 15; }

}  // namespace

void fadein(int16_t color) {
    if (!fadeable(color)) return;
    for (int s = 0; s <= kFades[color].top; ++s) fade_step(color, s);
}

void fadeout(int16_t color) {
    if (!fadeable(color)) return;
    for (int s = kFades[color].top; s >= 0; --s) fade_step(color, s);
}

// Colours 6 and 8-15 go through the DAC register table; any other number is
// taken as the DAC register itself.
void setblack(int16_t color) {
    const bool mapped = color == 6 || (color >= 8 && color <= 15);
    dac_write(mapped ? kDacRegister[color] : uint16_t(color), 0, 0, 0);
}

void resetpalette() {
    for (int c = 1; c <= 15; ++c)
        dac_write(kDacRegister[c], kStandard[c].red, kStandard[c].green, kStandard[c].blue);
}

// Colour 0 is DAC register 0, the background a program may want to tint;
// numbers outside 0-15 have no colour to set: nothing is done.
void setrgb(int16_t color, int16_t red, int16_t green, int16_t blue) {
    if (color < 0 || color > 15) return;
    dac_write(kDacRegister[color], red, green, blue);
}

void slidebluetocyan() {
    for (int s = 0; s <= 42; ++s) dac_write(1, 0, int16_t(s), 42);
}
void slidecyantoblue() {
    for (int s = 42; s >= 0; --s) dac_write(1, 0, int16_t(s), 42);
}
void slidebluetored() {
    for (int s = 0; s <= 42; ++s) dac_write(1, int16_t(s), 0, int16_t(42 - s));
}
void slideredtoblue() {
    for (int s = 42; s >= 0; --s) dac_write(1, int16_t(s), 0, int16_t(42 - s));
}
void slidebluetomagenta() {
    for (int s = 0; s <= 42; ++s) dac_write(1, int16_t(s), 0, 42);
}
void slidemagentatoblue() {
    for (int s = 42; s >= 0; --s) dac_write(1, int16_t(s), 0, 42);
}

void grayscale() {
    REGS r{};
    r.x.ax = 0x101B;
    r.x.bx = 0;
    r.x.cx = 255;
    int86(0x10, &r, &r);
}
