// The classic C interface of the console library.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "classic/internal/c_names.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/whole_format.h"

extern "C" {
int directvideo = 1;
int _wscroll = 1;
}

namespace {
const bool console_variables_reset = pc::on_power_on([] { directvideo = 1, _wscroll = 1; });
}

BRIX_C_FORWARD(int, kbhit, (), ())
BRIX_C_FORWARD(int, getch, (), ())
BRIX_C_FORWARD(int, ungetch, (int ch), (ch))
namespace {

// In a graphics mode the console library writes through the BIOS, as its
// direct screen writes have no text screen to go to: the character drawn
// at the cursor in the text colour.
bool graphics_mode() { return !pc::machine().vga.text_mode(); }

int bios_column() {
    REGS r{};
    r.h.ah = 0x03;
    int86(0x10, &r, &r);
    return r.h.dl;
}

// A TAB moves on to the next column that is a multiple of 8, over spaces.
int bios_putch(int ch) {
    text_info t;
    ::gettextinfo(&t);
    REGS r{};
    r.h.ah = 0x0E;
    r.h.al = std::uint8_t(ch == '\t' ? ' ' : ch);
    r.h.bl = t.attribute & 0x0F;
    int86(0x10, &r, &r);
    for (int more = ch == '\t' ? 7 : 0; more > 0 && bios_column() % 8 != 0; --more) {
        r.h.ah = 0x0E;
        r.h.al = ' ';
        r.h.bl = t.attribute & 0x0F;
        int86(0x10, &r, &r);
    }
    return ch & 0xFF;
}

// The program's _wscroll, as it stands when it writes.
int console_putch(int ch) {
    if (graphics_mode()) return bios_putch(ch);
    ::set_window_scroll(_wscroll != 0);
    return ::putch(ch);
}

int console_cputs(const char* s) {
    if (!graphics_mode()) {
        ::set_window_scroll(_wscroll != 0);
        return ::cputs(s);
    }
    int last = 0;
    for (; *s; ++s) last = bios_putch(static_cast<unsigned char>(*s));
    return last;
}

}  // namespace

BRIX_C(int, putch, (int ch)) { return console_putch(ch); }
BRIX_C(int, getche, ()) {
    int ch = ::getch();
    if (ch) console_putch(ch);
    return ch;
}
BRIX_C(int, cputs, (const char* s)) { return console_cputs(s ? s : ""); }

BRIX_C(int, cprintf, (const char* format, ...)) {
    if (!format) return 0;
    va_list args;
    va_start(args, format);
    const int n = format_whole([](const char* text, std::size_t) { console_cputs(text); }, format, args);
    va_end(args);
    return n;
}

namespace {

// A line typed with echo, edited with BACKSPACE, ended with ENTER; at most
// `limit` characters.
int read_line(char* out, int limit) {
    int n = 0;
    for (;;) {
        int ch = ::getch();
        if (ch == 0) {
            ::getch();  // an extended key: not part of a line
            continue;
        }
        if (ch == '\r') break;
        if (ch == '\b') {
            if (n > 0) --n, console_cputs("\b \b");
            continue;
        }
        if (n < limit) {
            out[n++] = char(ch);
            console_putch(ch);
        }
    }
    out[n] = '\0';
    return n;
}

}  // namespace

BRIX_C(char*, cgets, (char* s)) {
    if (!s) return nullptr;
    int limit = static_cast<unsigned char>(s[0]);
    int n = read_line(s + 2, limit > 0 ? limit - 1 : 0);
    s[1] = char(n);
    return s + 2;
}

// The classic getpass: the prompt, then at most 8 characters typed without
// echo (BACKSPACE takes one back, ENTER ends), in a buffer of its own.
BRIX_C(char*, brix_getpass, (const char* prompt)) {
    static char password[9];
    console_cputs(prompt ? prompt : "");
    int n = 0;
    for (;;) {
        int ch = ::getch();
        if (ch == 0) {
            ::getch();
            continue;
        }
        if (ch == '\r') break;
        if (ch == '\b') {
            if (n > 0) --n;
        } else if (n < 8) {
            password[n++] = char(ch);
        }
    }
    password[n] = '\0';
    console_cputs("\r\n");
    return password;
}

BRIX_C(int, cscanf, (const char* format, ...)) {
    char line[128];
    read_line(line, sizeof line - 1);
    console_cputs("\r\n");
    va_list args;
    va_start(args, format);
    int n = std::vsscanf(line, format, args);
    va_end(args);
    return n;
}

BRIX_C_FORWARD(void, gotoxy, (int x, int y), (x, y))
BRIX_C_FORWARD(int, wherex, (), ())
BRIX_C_FORWARD(int, wherey, (), ())
BRIX_C_FORWARD(void, window, (int l, int t, int r, int b), (l, t, r, b))
BRIX_C_FORWARD(void, textattr, (int attr), (attr))
BRIX_C_FORWARD(void, textcolor, (int color), (color))
BRIX_C_FORWARD(void, textbackground, (int color), (color))
BRIX_C_FORWARD(void, clrscr, (), ())
BRIX_C_FORWARD(void, clreol, (), ())
BRIX_C_FORWARD(void, textmode, (int mode), (mode))

namespace {
text_info info() {
    text_info t;
    ::gettextinfo(&t);
    return t;
}
}  // namespace

BRIX_C(void, highvideo, ()) { ::textattr(info().attribute | 0x08); }
BRIX_C(void, lowvideo, ()) { ::textattr(info().attribute & ~0x08); }
BRIX_C(void, normvideo, ()) { ::textattr(info().normattr); }

// Lines of the text window move up over the cursor's line (delline) or
// down from it (insline); the line left free is blanked in the attribute.
BRIX_C(void, delline, ()) {
    text_info t = info();
    int y = t.wintop + t.cury - 1;
    if (y < t.winbottom) ::movetext(t.winleft, y + 1, t.winright, t.winbottom, t.winleft, y);
    int x = t.curx;
    ::gotoxy(1, t.winbottom - t.wintop + 1);
    ::clreol();
    ::gotoxy(x, t.cury);
}
BRIX_C(void, insline, ()) {
    text_info t = info();
    int y = t.wintop + t.cury - 1;
    if (y < t.winbottom) ::movetext(t.winleft, y, t.winright, t.winbottom - 1, t.winleft, y + 1);
    int x = t.curx;
    ::gotoxy(1, t.cury);
    ::clreol();
    ::gotoxy(x, t.cury);
}

BRIX_C(void, _setcursortype, (int type)) {
    REGS r{};
    r.h.ah = 1;
    switch (type) {
        case 0: r.x.cx = 0x2000; break;   // _NOCURSOR
        case 1: r.x.cx = 0x0007; break;   // _SOLIDCURSOR
        default: r.x.cx = 0x0607; break;  // _NORMALCURSOR
    }
    int86(0x10, &r, &r);
}

BRIX_C(void, gettextinfo, (text_info* r)) {
    if (r) ::gettextinfo(r);
}
BRIX_C(int, gettext, (int l, int t, int r, int b, void* dest)) { return ::gettext(l, t, r, b, dest); }
BRIX_C(int, puttext, (int l, int t, int r, int b, const void* src)) { return ::puttext(l, t, r, b, src); }
BRIX_C_FORWARD(int, movetext, (int l, int t, int r, int b, int dl, int dt), (l, t, r, b, dl, dt))

BRIX_C(int, inp, (unsigned port)) { return inportb(int(port)); }
BRIX_C(int, outp, (unsigned port, int value)) {
    outportb(int(port), std::uint8_t(value));
    return value & 0xFF;
}
BRIX_C(unsigned, inpw, (unsigned port)) { return inport(int(port)); }
BRIX_C(unsigned, outpw, (unsigned port, unsigned value)) {
    outport(int(port), std::uint16_t(value));
    return value & 0xFFFF;
}
