#include "runtime/conio.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/machine.h"
#include "runtime/dos.h"
#include "runtime/whole_format.h"

namespace {

// The text screen as the BIOS data area describes it: the mode byte, the
// columns at 0040:004A and the rows (less one) at 0040:0084. A BIOS that
// leaves the row count at 0, or says something no text screen has, means 25.
struct ScreenShape {
    int mode = 3, columns = 80, rows = 25;
    bool operator==(const ScreenShape&) const = default;
};

ScreenShape bios_screen() {
    const pc::Memory& mem = pc::machine().memory;
    ScreenShape s;
    s.mode = mem.bda_byte(pc::bda::kVideoMode);
    s.columns = mem.bda_word(pc::bda::kColumns) == 40 ? 40 : 80;
    int rows = mem.bda_byte(pc::bda::kRows) + 1;
    s.rows = rows >= 25 && rows <= 60 ? rows : 25;
    return s;
}

// The console library's own state, as it lived in the program's data. A
// machine that powers on (a new run of the program) starts it afresh.
struct Console {
    ScreenShape screen;                              // the screen the window was set on
    int left = 1, top = 1, right = 80, bottom = 25;  // the text window, 1-based
    std::uint8_t attribute = 0x07, normattr = 0x07;
    int ungot = -1;          // the character given back with ungetch
    int pending_scan = -1;   // the second half of an extended key
    int last_mode = C80;     // the text mode before the last textmode()
    bool scroll = true;      // output past the window's last line scrolls it
};
Console console_state;

void whole_screen(Console& c, const ScreenShape& s) {
    c.screen = s;
    c.left = 1, c.top = 1, c.right = s.columns, c.bottom = s.rows;
}

void start_console() {
    console_state = Console{};
    whole_screen(console_state, bios_screen());
}
const bool console_reset = pc::on_power_on(start_console);

// Every call that uses the screen looks at the BIOS first: a mode set behind
// the library's back (int 10h from the program itself) gives the text window
// back the whole of the new screen, as textmode() would have.
Console& con() {
    Console& c = console_state;
    if (ScreenShape now = bios_screen(); now != c.screen) whole_screen(c, now);
    return c;
}

// The keyboard side needs no look at the screen.
Console& keys() { return console_state; }

int screen_columns() { return bios_screen().columns; }

std::uint8_t* cell(int x, int y) {  // 1-based screen position
    return pc::machine().memory.text_screen() + ((y - 1) * screen_columns() + (x - 1)) * 2;
}

void bios_cursor(int& x, int& y) {  // 1-based screen position
    REGS r{};
    r.h.ah = 3;
    int86(0x10, &r, &r);
    x = r.h.dl + 1;
    y = r.h.dh + 1;
}

void set_bios_cursor(int x, int y) {
    REGS r{};
    r.h.ah = 2;
    r.h.dl = std::uint8_t(x - 1);
    r.h.dh = std::uint8_t(y - 1);
    int86(0x10, &r, &r);
}

void fill_row(int y, int from, int to, std::uint8_t attr) {
    for (int x = from; x <= to; ++x) {
        std::uint8_t* p = cell(x, y);
        p[0] = ' ';
        p[1] = attr;
    }
}

void scroll_window_up(Console& c) {
    int width = (c.right - c.left + 1) * 2;
    for (int y = c.top; y < c.bottom; ++y) std::memmove(cell(c.left, y), cell(c.left, y + 1), width);
    fill_row(c.bottom, c.left, c.right, c.attribute);
}

bool valid_block(int left, int top, int right, int bottom) {
    const ScreenShape& s = con().screen;
    return left >= 1 && top >= 1 && right <= s.columns && bottom <= s.rows && left <= right && top <= bottom;
}

}  // namespace

int kbhit() {
    Console& c = keys();
    if (c.ungot >= 0 || c.pending_scan >= 0) return 1;
    REGS r{};
    r.h.ah = 1;
    int86(0x16, &r, &r);
    return (r.x.flags & 0x40) ? 0 : 1;
}

int getch() {
    Console& c = keys();
    if (c.ungot >= 0) {
        int ch = c.ungot;
        c.ungot = -1;
        return ch;
    }
    if (c.pending_scan >= 0) {
        int s = c.pending_scan;
        c.pending_scan = -1;
        return s;
    }
    REGS r{};
    r.h.ah = 0;
    int86(0x16, &r, &r);
    if (r.h.al == 0) {
        c.pending_scan = r.h.ah;
        return 0;
    }
    return r.h.al;
}

int getche() {
    int ch = getch();
    if (ch) putch(ch);
    return ch;
}

int ungetch(int ch) {
    Console& c = keys();
    if (c.ungot >= 0) return EOF;
    c.ungot = ch & 0xFF;
    pc::machine().activity();
    return c.ungot;
}

void gotoxy(int x, int y) {
    Console& c = con();
    int sx = c.left + x - 1, sy = c.top + y - 1;
    if (x < 1 || y < 1 || sx > c.right || sy > c.bottom) return;  // outside the window: ignored
    set_bios_cursor(sx, sy);
}

int wherex() {
    int x, y;
    bios_cursor(x, y);
    return x - con().left + 1;
}

int wherey() {
    int x, y;
    bios_cursor(x, y);
    return y - con().top + 1;
}

void window(int left, int top, int right, int bottom) {
    Console& c = con();
    if (!valid_block(left, top, right, bottom)) return;
    c.left = left, c.top = top, c.right = right, c.bottom = bottom;
    gotoxy(1, 1);
}

void textattr(int attr) { con().attribute = std::uint8_t(attr); }
void textcolor(int color) { Console& c = con(); c.attribute = std::uint8_t((c.attribute & 0x70) | (color & 0x8F)); }
void textbackground(int color) {
    Console& c = con();
    c.attribute = std::uint8_t((c.attribute & 0x8F) | ((color & 7) << 4));
}

void clrscr() {
    Console& c = con();
    for (int y = c.top; y <= c.bottom; ++y) fill_row(y, c.left, c.right, c.attribute);
    pc::machine().activity();
    gotoxy(1, 1);
}

void clreol() {
    Console& c = con();
    int x, y;
    bios_cursor(x, y);
    if (y < c.top || y > c.bottom) return;  // a cursor put outside the window by the BIOS
    fill_row(y, std::max(x, c.left), c.right, c.attribute);
}

int putch(int ch) {
    Console& c = con();
    int x, y;
    bios_cursor(x, y);
    x = std::clamp(x, c.left, c.right);
    y = std::clamp(y, c.top, c.bottom);
    switch (ch) {
        case '\a': {
            REGS r{};
            r.x.ax = 0x0E07;
            int86(0x10, &r, &r);
            return ch;
        }
        case '\t':
            // On to the next column of the window that is a multiple of 8,
            // over spaces in the text colour, as DOS moves a TAB.
            do putch(' ');
            while ((wherex() - 1) % 8 != 0);
            return ch;
        case '\b': if (x > c.left) --x; break;
        case '\r': x = c.left; break;
        case '\n': ++y; break;
        default: {
            std::uint8_t* p = cell(x, y);
            p[0] = std::uint8_t(ch);
            p[1] = c.attribute;
            if (++x > c.right) x = c.left, ++y;
        }
    }
    if (y > c.bottom) {
        if (c.scroll) scroll_window_up(c);
        y = c.bottom;
    }
    set_bios_cursor(x, y);
    return ch & 0xFF;
}

void set_window_scroll(bool on) { console_state.scroll = on; }

int cputs(const char* s) {
    int last = 0;
    for (; *s; ++s) last = putch(std::uint8_t(*s));
    return last;
}

// The whole of the formatted text is written, however long, and its length
// is the result (negative when it cannot be formatted).
int cprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = format_whole([](const char* text, std::size_t) { cputs(text); }, format, args);
    va_end(args);
    return n;
}

int gettext(int left, int top, int right, int bottom, void* dest) {
    if (!valid_block(left, top, right, bottom) || !dest) return 0;
    auto* out = static_cast<std::uint8_t*>(dest);
    int width = (right - left + 1) * 2;
    for (int y = top; y <= bottom; ++y, out += width) std::memcpy(out, cell(left, y), width);
    return 1;
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    if (!valid_block(left, top, right, bottom) || !source) return 0;
    const auto* in = static_cast<const std::uint8_t*>(source);
    int width = (right - left + 1) * 2;
    for (int y = top; y <= bottom; ++y, in += width) std::memcpy(cell(left, y), in, width);
    pc::machine().activity();
    return 1;
}

int movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    int w = right - left, h = bottom - top;
    if (!valid_block(left, top, right, bottom) || !valid_block(destleft, desttop, destleft + w, desttop + h))
        return 0;
    std::vector<std::uint8_t> buf(std::size_t(w + 1) * (h + 1) * 2);
    gettext(left, top, right, bottom, buf.data());
    return puttext(destleft, desttop, destleft + w, desttop + h, buf.data());
}

void gettextinfo(text_info* r) {
    Console& c = con();
    int x, y;
    bios_cursor(x, y);
    r->winleft = std::uint8_t(c.left), r->wintop = std::uint8_t(c.top);
    r->winright = std::uint8_t(c.right), r->winbottom = std::uint8_t(c.bottom);
    r->attribute = c.attribute, r->normattr = c.normattr;
    r->currmode = pc::machine().memory.bda_byte(pc::bda::kVideoMode);
    r->screenheight = std::uint8_t(c.screen.rows), r->screenwidth = std::uint8_t(c.screen.columns);
    r->curx = std::uint8_t(x - c.left + 1), r->cury = std::uint8_t(y - c.top + 1);
}

void textmode(int mode) {
    Console& c = console_state;
    const int before = pc::machine().memory.bda_byte(pc::bda::kVideoMode);
    if (mode == LASTMODE) mode = c.last_mode;
    // The 43- and 50-line modes are not there: their 80 columns in 25 lines.
    if (mode == C4350) mode = C80;
    if (before <= C80 || before == MONO) c.last_mode = before;
    REGS r{};
    r.h.ah = 0;
    r.h.al = std::uint8_t(mode);
    int86(0x10, &r, &r);
    whole_screen(c, bios_screen());
    c.attribute = c.normattr;
}
