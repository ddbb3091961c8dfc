#include "textui/tdate.h"

#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "textui/beep.h"
#include "textui/rowprint.h"

using namespace keycode;

namespace {
constexpr char kMask[] = "  /  /  ";

// The two characters from pos, by the standard decimal conversion.
int group(const char* s, int pos) {
    const char two[3] = {s[pos], s[pos + 1], '\0'};
    return std::atoi(two);
}
}  // namespace

void Tdate::init(int16_t nx, int16_t ny) {
    place(nx, int16_t(ny), kLength);
    if (length < kLength) place(int16_t(screenwidth() - kLength + 1), ny, kLength);
    caps = 0;
    std::strcpy(str, kMask);
    setblank();
    fg = 14;
    bg = 1;
    valid = 0;
    shown = blankshown = 0;
    clearflags();
}

void Tdate::clear() {
    std::strcpy(str, kMask);
    curx = x;
}

void Tdate::show() {
    escflag = enterflag = 0;
    fresh = 1;
    the_mouse.hide();
    paintblank();
    waitretrace();
    rowprint(x, y, fg, bg, str);
    shown = 1;
    the_mouse.show();
}

void Tdate::redraw() {
    waitretrace();
    rowprint(x, y, fg, bg, str);
    gotoxy(curx, y);
}

void Tdate::erase() {
    if (!onslash(curx)) str[curx - x] = ' ';
}

void Tdate::erasebackwards() {
    if (curx == x) {
        beep();
        return;
    }
    // On the last cell a digit is erased where it stands; anywhere else the
    // cursor first steps back over it.
    const int16_t last = int16_t(x + kLength - 1);
    if (curx != last || str[kLength - 1] == ' ') {
        if (curx > x) --curx;
        if (onslash(curx)) --curx;
    }
    erase();
    redraw();
}

void Tdate::typedigit(char digit) {
    const int16_t last = int16_t(x + kLength - 1);
    if (str[curx - x] != ' ') {
        // Digits are never overwritten: they must be erased first.
        beep();
        curx = last;
        gotoxy(curx, y);
        return;
    }
    str[curx - x] = digit;
    if (curx != last) {
        ++curx;
        if (onslash(curx)) ++curx;
    }
    redraw();
}

int Tdate::input() {
    show();
    escflag = 0;
    gotoxy(curx, y);
    waitretrace();
    rowprint(x, y, fg, bg, str);
    for (;;) {
        const int c = getch();
        if (c == kEnter || c == kEsc) {
            if (c == kEsc) escflag = 1;
            break;
        }
        if (c == 0) {
            switch (getch()) {
            case kLeft: erasebackwards(); break;
            case kDel:
                erase();
                redraw();
                break;
            default: break;
            }
        } else if (c == kBackspace) {
            erasebackwards();
        } else if (c >= '0' && c <= '9') {
            typedigit(char(c));
        }
    }
    if (!escflag) verify();
    return 1;
}

void Tdate::verify() {
    const int year = group(str, 6), month = group(str, 0), day = group(str, 3);
    valid = 1;
    if (year < 0 || year > 99) valid = 0;
    if (month < 1 || month > 12) valid = 0;
    if (day < 1 || day > 31) valid = 0;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) valid = 0;
    if (month == 2 && day > (year % 4 == 0 ? 29 : 28)) valid = 0;  // no century rule
}

int Tdate::isvalid() {
    if (!valid) beep();
    return valid;
}

int32_t Tdate::getlong() const {
    const char digits[7] = {str[6], str[7], str[0], str[1], str[3], str[4], '\0'};
    return int32_t(std::strtol(digits, nullptr, 10));
}
