#include "textui/tnumeral.h"

#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "textui/beep.h"
#include "textui/rowprint.h"

using namespace keycode;

void Tnumeral::init(int16_t nx, int16_t ny, int16_t nlength, int16_t nisfloat) {
    Tstring::init(nx, ny, nlength, 0);
    isfloat = nisfloat;
    right = int16_t(x + length - 1);
}

void Tnumeral::printright() { rowprint(int16_t(right - textlength() + 1), y, fg, bg, str); }

void Tnumeral::show() {
    escflag = enterflag = 0;
    the_mouse.hide();
    paintblank();
    waitretrace();
    printright();
    shown = 1;
    the_mouse.show();
}

void Tnumeral::poll() {
    if (!shown) show();
    waitretrace();
    printright();
    gotoxy(right, y);
    if (!kbhit() || altdown()) return;
    const int c = getch();
    if (fresh && c != kEnter && c != kEsc && c != 0) {
        // Every other first key, even one refused below, erases a preset text.
        clear();
        blankshown = 0;
        show();
    }
    switch (c) {
    case kEnter: enterflag = 1; return;
    case kEsc: escflag = 1; return;
    case kTab:
        tabflag = 1;
        shown = 0;  // the next step draws the field afresh
        return;
    case kBackspace: deletelast(); return;
    case 0:
        switch (getch()) {
        case kUp: upflag = 1; break;
        case kDown: downflag = 1; break;
        case kLeft:
        case kDel: deletelast(); break;
        default: break;  // HOME, END, RIGHT ARROW and the rest do nothing
        }
        return;
    case '.':
        fresh = 0;
        if (isfloat) append(c);
        else beep();
        return;
    default:
        if (c >= '0' && c <= '9') append(c);
        return;  // no sign, no letters: ignored without a beep
    }
}

void Tnumeral::deletelast() {
    fresh = 0;
    const int16_t len = textlength();
    if (len == 0) {
        beep();
        return;
    }
    str[len - 1] = '\0';
    waitretrace();
    rowprint(int16_t(right - len + 1), y, fg, bg, " ");  // where the text used to start
    printright();
    gotoxy(right, y);
}

void Tnumeral::append(int c) {
    fresh = 0;
    const int16_t len = textlength();
    if (len >= length) {
        beep();
        return;
    }
    str[len] = char(c);
    str[len + 1] = '\0';
    waitretrace();
    printright();
    gotoxy(right, y);
}

int Tnumeral::input() {
    return keyloop([this] { poll(); });
}

// TAB does not end these two: it only redraws the field.
int Tnumeral::forminput() {
    return formloop([this] { poll(); }, false, false);
}

int Tnumeral::mouseinput() {
    return formloop([this] { poll(); }, false, true);
}

namespace {
void wrongtype(const char* message) {
    the_mouse.hide();
    printc(1, 15, 0, message);
    the_mouse.show();
    beep();
}
}  // namespace

int16_t Tnumeral::getint() {
    if (isfloat) wrongtype("Cannot return int to float variable!");
    return int16_t(std::strtol(str, nullptr, 10));
}

int32_t Tnumeral::getlong() {
    if (isfloat) wrongtype("Cannot return long to float variable!");
    return int32_t(std::strtol(str, nullptr, 10));
}

double Tnumeral::getfloat() {
    if (!isfloat) wrongtype("Cannot return float to int variable!");
    return std::strtod(str, nullptr);
}
