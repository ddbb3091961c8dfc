#include "mouse/tmouse.h"

#include "console/console.h"
#include "mouse/pointer_shapes.h"
#include "pc/power_on.h"
#include "runtime/dos.h"

int16_t ingraphics = 0;
Tmouse the_mouse;

namespace {

// A new run of the program finds both as zero-initialised static storage.
void start_mouse_state() {
    the_mouse = Tmouse{};
    ingraphics = 0;
}
const bool mouse_state_reset = pc::on_power_on(start_mouse_state);

}  // namespace

namespace {

// The graphics screen is 320 pixels wide in video modes 0Dh and 13h.
bool narrow_graphics_screen() {
    uint8_t mode = peekb(0x40, 0x49);
    return mode == 0x0D || mode == 0x13;
}

}  // namespace

void Tmouse::call() {
    REGS r{};
    r.x.ax = regs[0], r.x.bx = regs[1], r.x.cx = regs[2], r.x.dx = regs[3];
    int86(0x33, &r, &r);
    regs[0] = r.x.ax, regs[1] = r.x.bx, regs[2] = r.x.cx, regs[3] = r.x.dx;
}

uint16_t Tmouse::reset() {
    if (_osmajor < 2) return 0;
    regs[0] = regs[1] = regs[2] = regs[3] = 0;
    if (_osmajor >= 3) {
        call();
    } else {
        // DOS 2 leaves an unused vector at 0000:0000; calling it would crash.
        REGS r{};
        SREGS s{};
        r.x.ax = 0x3533;
        int86x(0x21, &r, &r, &s);
        if (s.es != 0 || r.x.bx != 0) call();
    }
    visible = 0;
    clicks = 0;
    clicktime = getticks();
    locked = 0;
    return regs[0];
}

void Tmouse::show() {
    if (visible || locked) return;
    regs[0] = 1;
    call();
    visible = 1;
}

void Tmouse::hide() {
    if (!visible) return;
    regs[0] = 2;
    call();
    visible = 0;
}

void Tmouse::lock() {
    hide();
    locked = 1;
}

void Tmouse::unlock() {
    locked = 0;
    show();
}

void Tmouse::update() {
    regs[0] = 3;
    call();
    buttons = regs[1];
    x = int16_t(regs[2]);
    y = int16_t(regs[3]);
    if (ingraphics && narrow_graphics_screen()) x = int16_t(x / 2);
}

int16_t Tmouse::leftpressed() {
    uint32_t now = getticks();
    update();
    if (buttons != 1) return 0;
    if (clicktime + 10 < now) {
        clicks = 1;
        clicktime = getticks();
    } else {
        ++clicks;
    }
    return 1;
}

int16_t Tmouse::rightpressed() {
    update();
    return buttons == 2 ? 1 : 0;
}

int16_t Tmouse::getx() {
    update();
    return x;
}

int16_t Tmouse::gety() {
    update();
    return y;
}

void Tmouse::setpos(int16_t nx, int16_t ny) {
    regs[0] = 4, regs[2] = uint16_t(nx), regs[3] = uint16_t(ny);
    call();
}

void Tmouse::xrange(int16_t min, int16_t max) {
    regs[0] = 7, regs[2] = uint16_t(min), regs[3] = uint16_t(max);
    call();
}

void Tmouse::yrange(int16_t min, int16_t max) {
    regs[0] = 8, regs[2] = uint16_t(min), regs[3] = uint16_t(max);
    call();
}

void Tmouse::hideregion(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    REGS r{};
    r.x.ax = 0x10;
    r.x.cx = uint16_t(x1), r.x.dx = uint16_t(y1), r.x.si = uint16_t(x2), r.x.di = uint16_t(y2);
    int86(0x33, &r, &r);
}

int16_t Tmouse::doubleclick() {
    if (clicks != 2) return 0;
    clicks = 0;
    clicktime = getticks();
    return 1;
}

void Tmouse::setshape(int16_t n) {
    if (n == shape) return;
    const PointerShapeRecord* record = pointer_shape(n);
    if (!record) return;  // only shapes 1-16 exist
    uint16_t masks[32];
    for (int i = 0; i < 16; ++i) masks[i] = record->screen_mask[i], masks[16 + i] = record->cursor_mask[i];
    REGS r{};
    SREGS s{};
    r.x.ax = 9;
    r.x.bx = uint16_t(record->hot_x);
    r.x.cx = uint16_t(record->hot_y);
    int86x(0x33, &r, &r, &s, masks);
    shape = n;
}

int16_t Tmouse::getshape() { return shape; }
