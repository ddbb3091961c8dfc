#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"

namespace {

constexpr int kScreenCells = 2000;
constexpr int kScreenBytes = 32 * 1024;  // what segment B800h holds on a colour adapter

std::uint8_t attribute(int16_t fg, int16_t bg) { return std::uint8_t(bg * 16 + fg); }

// Writes one cell by its offset from the start of screen memory; an offset
// outside screen memory is dropped rather than written elsewhere.
void put_cell(long offset, char ch, std::uint8_t attr) {
    if (offset < 0 || offset + 1 >= kScreenBytes) return;
    std::uint8_t* s = textscreen();
    s[offset] = std::uint8_t(ch);
    s[offset + 1] = attr;
}

// The formatting buffer of the formatted operations: 81 characters and the
// NUL. A format that cannot be carried out gives no text.
struct Formatted {
    char text[82] = {};
    Formatted(const char* format, std::va_list args) {
        if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    }
};

int16_t centred_column(const char* text) {  // 0-based
    auto length = std::uint16_t(std::strlen(text));
    return std::uint8_t(std::uint16_t(screenwidth() - length) >> 1);
}

void wait_retrace_end() {
    while (inportb(0x3DA) & 8) {
    }
}

// One slide: the text moves a cell a frame from `from` to `to` along a row
// (dx) or a column (dy), leaving its characters behind in bg on bg.
void slide(int16_t fixed, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text, bool horizontal) {
    int step = to >= from ? 1 : -1;
    auto draw = [&](int16_t pos, int16_t colour) {
        if (horizontal)
            printxy(pos, fixed, colour, bg, text);
        else
            printxy(fixed, pos, colour, bg, text);
    };
    int16_t pos = from;
    draw(pos, fg);
    while (step > 0 ? pos < to : pos > to) {
        waitretrace();
        draw(pos, bg);
        pos = int16_t(pos + step);
        draw(pos, fg);
        wait_retrace_end();
    }
}

}  // namespace

uint8_t* textscreen() { return static_cast<uint8_t*>(MK_FP(0xB800, 0)); }

int16_t videomode() { return peekb(0x40, 0x49); }

int16_t screenwidth() { return videomode() == 1 ? 40 : 80; }

void printxy(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* text) {
    std::uint8_t attr = attribute(fg, bg);
    long base = (long(y) - 1) * screenwidth() * 2 + (long(x) - 1) * 2;
    for (std::size_t i = 0; text[i]; ++i) put_cell(base + long(i) * 2, text[i], attr);
}

void printfxy(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Formatted f(format, args);
    va_end(args);
    printxy(x, y, fg, bg, f.text);
}

void printfxycur(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Formatted f(format, args);
    va_end(args);
    printxy(x, y, fg, bg, f.text);
    gotoxy(x + int(std::strlen(f.text)), y);
}

void printc(int16_t y, int16_t fg, int16_t bg, const char* text) {
    printxy(int16_t(centred_column(text) + 1), y, fg, bg, text);
}

void printfc(int16_t y, int16_t fg, int16_t bg, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Formatted f(format, args);
    va_end(args);
    printc(y, fg, bg, f.text);
}

void printfccur(int16_t y, int16_t fg, int16_t bg, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    Formatted f(format, args);
    va_end(args);
    printc(y, fg, bg, f.text);
    gotoxy(centred_column(f.text) + int(std::strlen(f.text)) + 1, y);
}

void fillscreen(int16_t ch, int16_t fg, int16_t bg) {
    std::uint8_t* s = textscreen();
    std::uint8_t attr = attribute(fg, bg);
    for (int i = 0; i < kScreenCells; ++i) s[2 * i] = std::uint8_t(ch), s[2 * i + 1] = attr;
}

void setscreenattr(int16_t fg, int16_t bg) {
    std::uint8_t* s = textscreen();
    std::uint8_t attr = attribute(fg, bg);
    for (int i = 0; i < kScreenCells; ++i) s[2 * i + 1] = attr;
}

void setattr(int16_t x, int16_t y, int16_t count, int16_t fg, int16_t bg) {
    text_info ti;
    gettextinfo(&ti);
    int row = (ti.winright == 80 || ti.winright == 40) ? ti.winright : 80;
    std::uint8_t attr = attribute(fg, bg);
    std::uint8_t* s = textscreen();
    long base = (long(y) - 1) * row * 2 + (long(x) - 1) * 2;
    for (int i = 0; i < count; ++i) {
        long offset = base + long(i) * 2 + 1;
        if (offset >= 0 && offset < kScreenBytes) s[offset] = attr;
    }
}

void cursoroff() {
    REGS r{};
    r.h.ah = 1;
    r.h.ch = 0xFF;
    r.h.cl = 0xFF;
    int86(0x10, &r, &r);
}

void cursoron() {
    REGS r{};
    r.h.ah = 1;
    r.h.ch = 0x06;
    r.h.cl = 0x07;
    int86(0x10, &r, &r);
}

void textcolors(int16_t fg, int16_t bg) {
    textcolor(fg);
    textbackground(bg);
}

uint32_t getticks() { return pc::machine().ticks(); }

void waitticks(int16_t n) {
    const uint32_t start = getticks();
    const long long target = static_cast<long long>(start) + n;
    for (;;) {
        uint32_t now = getticks();
        // The counter starts again from 0 at midnight.
        long long t = now < start ? static_cast<long long>(now) + pc::kTicksPerDay : now;
        if (t >= target) return;
    }
}

int16_t altdown() { return (pc::machine().shift_state() & 0x08) ? 1 : 0; }
int16_t ctrldown() { return (pc::machine().shift_state() & 0x04) ? 1 : 0; }
int16_t lshiftdown() { return (pc::machine().shift_state() & 0x02) ? 1 : 0; }
int16_t rshiftdown() { return (pc::machine().shift_state() & 0x01) ? 1 : 0; }

void flushkeys() {
    while (kbhit()) getch();
}

void waitretrace() {
    while (!(inportb(0x3DA) & 8)) {
    }
}

void slideright(int16_t y, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text) {
    if (from >= to) return printxy(from, y, fg, bg, text);
    slide(y, from, to, fg, bg, text, true);
}

void slideleft(int16_t y, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text) {
    if (from <= to) return printxy(from, y, fg, bg, text);
    slide(y, from, to, fg, bg, text, true);
}

void slidedown(int16_t x, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text) {
    if (from >= to) return printxy(x, from, fg, bg, text);
    slide(x, from, to, fg, bg, text, false);
}

void slideup(int16_t x, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text) {
    if (from <= to) return printxy(x, from, fg, bg, text);
    slide(x, from, to, fg, bg, text, false);
}
