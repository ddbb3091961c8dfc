// Active and visual pages, and the palette through the video BIOS.
#include "bgi/bgi_state.h"
#include "pc/machine.h"
#include "runtime/dos.h"

using bgi::state;

namespace {

// True when the library runs its own mode on the current PC.
bool in_graphics() {
    bgi::Surface s;
    return bgi::screen_surface(s);
}

// True when `page` exists in the library's mode; else grError is set.
bool valid_page(int page) {
    if (in_graphics() && page >= 0 && page < pc::machine().vga.mode().pages) return true;
    state().result = grError;
    return false;
}

}  // namespace

void setactivepage(int page) {
    if (!valid_page(page)) return;
    state().active_page = page;
    bgi::drawing_state_changed();
}

void setvisualpage(int page) {
    if (!valid_page(page)) return;
    state().visual_page = page;
    pc::machine().vga.show_page(page);
}

void setpalette(int colornum, int color) {
    bgi::State& st = state();
    if (!in_graphics() || colornum < 0 || colornum > MAXCOLORS) {
        st.result = grError;
        return;
    }
    REGS r{};
    r.x.ax = 0x1000;  // set one palette register
    r.h.bl = std::uint8_t(colornum);
    r.h.bh = std::uint8_t(color & 0x3F);
    int86(0x10, &r, &r);
    st.palette.colors[colornum] = static_cast<signed char>(color & 0x3F);
}

void setallpalette(const palettetype* palette) {
    if (!palette) return;
    int n = palette->size < MAXCOLORS + 1 ? palette->size : MAXCOLORS + 1;
    for (int i = 0; i < n; ++i)
        if (palette->colors[i] >= 0) setpalette(i, palette->colors[i]);
}

void getpalette(palettetype* palette) {
    if (palette) *palette = state().palette;
}

int getpalettesize() {
    return MAXCOLORS + 1;
}

void setbkcolor(int color) {
    bgi::State& st = state();
    if (color < 0 || color > MAXCOLORS) {
        st.result = grError;
        return;
    }
    st.bkcolor = color;
    // The background is pixel value 0: its palette register takes the
    // default colour of `color`.
    if (st.mode && st.mode->colors == 16) setpalette(0, getdefaultpalette()->colors[color]);
}

int getbkcolor() {
    return state().bkcolor;
}

void setrgbpalette(int colornum, int red, int green, int blue) {
    if (!in_graphics() || colornum < 0 || colornum > 255) {
        state().result = grError;
        return;
    }
    REGS r{};
    r.x.ax = 0x1010;  // set one DAC register
    r.x.bx = std::uint16_t(colornum);
    r.h.dh = std::uint8_t((red & 0xFF) >> 2);
    r.h.ch = std::uint8_t((green & 0xFF) >> 2);
    r.h.cl = std::uint8_t((blue & 0xFF) >> 2);
    int86(0x10, &r, &r);
}
