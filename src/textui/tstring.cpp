#include "textui/tstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "textui/beep.h"
#include "textui/mousecell.h"
#include "textui/rowprint.h"

using namespace keycode;

// ---- set-up ----------------------------------------------------------------

void Tstring::place(int16_t nx, int16_t ny, int16_t nlength) {
    // A field that would leave its row is cut at the row's end, so that no
    // editing step can write past the screen.
    const int16_t width = screenwidth();
    x = std::clamp<int16_t>(nx, 1, width);
    y = std::clamp<int16_t>(ny, 1, kScreenRows);
    length = std::clamp<int16_t>(nlength, 1, kMaxLength);
    length = std::min<int16_t>(length, int16_t(width - x + 1));
    curx = x;
}

void Tstring::setblank() {
    std::memset(blank, ' ', length);
    blank[length] = '\0';
}

void Tstring::clearflags() { escflag = enterflag = tabflag = upflag = downflag = 0; }

int16_t Tstring::textlength() const { return int16_t(std::strlen(str)); }

void Tstring::init(int16_t nx, int16_t ny, int16_t nlength, int16_t ncaps) {
    place(nx, ny, nlength);
    caps = ncaps;
    str[0] = '\0';
    setblank();
    shown = blankshown = 0;
    clearflags();
    fg = 14;
    bg = 1;
    fresh = 1;
}

void Tstring::setcolors(int16_t nfg, int16_t nbg) {
    fg = nfg;
    bg = nbg;
}

void Tstring::setstr(const char* s) {
    if (!s) s = "";
    const size_t n = std::min({std::strlen(s), size_t(std::max<int16_t>(length, 0)), size_t(kMaxLength)});
    std::memmove(str, s, n);
    str[n] = '\0';
}

void Tstring::clear() {
    str[0] = '\0';
    curx = x;
}

Tstring& Tstring::delchar(int16_t pos) {
    const int16_t len = textlength();
    if (pos >= 1 && pos <= len) std::memmove(str + pos - 1, str + pos, len - pos + 1);
    return *this;
}

Tstring& Tstring::inschar(int16_t index, char c) {
    const int16_t len = textlength();
    if (index < 0 || index > len || len >= kMaxLength) return *this;
    char tail[82];
    std::strcpy(tail, str + index);
    str[index] = c;
    str[index + 1] = '\0';
    std::strcat(str, tail);
    return *this;
}

// ---- drawing ---------------------------------------------------------------

void Tstring::paintblank() {
    if (blankshown) return;
    waitretrace();
    rowprint(x, y, fg, bg, blank);
    blankshown = 1;
}

void Tstring::show() {
    escflag = enterflag = 0;
    the_mouse.hide();
    paintblank();
    waitretrace();
    rowprint(x, y, fg, bg, str);
    curx = int16_t(x + textlength());
    if (curx >= x + length) curx = int16_t(x + length - 1);
    shown = 1;
    the_mouse.show();
}

void Tstring::hide(int16_t hidebg) {
    the_mouse.hide();
    waitretrace();
    rowprint(x, y, 7, hidebg, blank);
    shown = 0;
    the_mouse.show();
}

void Tstring::movecursor() { gotoxy(curx, y); }

// ---- editing ---------------------------------------------------------------

void Tstring::poll() {
    if (!shown) show();
    rowprint(x, y, fg, bg, str);
    movecursor();
    if (!kbhit()) return;
    if (altdown()) return;  // ALT combinations are the caller's to read
    const int c = getch();
    if (fresh && c != kEnter && c != kEsc && c != 0 && c != kSpace && c != kBackspace) {
        clear();
        blankshown = 0;
        show();
    }
    switch (c) {
    case kEnter: enterflag = 1; break;
    case kEsc: escflag = 1; break;
    case kTab: tabflag = 1; break;
    case 0: key_extended(getch()); break;
    case kBackspace: key_backspace(); break;
    default: key_character(c); break;
    }
}

void Tstring::key_extended(int code) {
    const int16_t len = textlength();
    const int16_t last = int16_t(x + length - 1);
    switch (code) {
    case kHome: curx = x; break;
    case kUp: upflag = 1; return;
    case kDown: downflag = 1; return;
    case kLeft: curx = std::max<int16_t>(int16_t(curx - 1), x); break;
    case kRight: curx = std::min<int16_t>({int16_t(curx + 1), last, int16_t(x + len)}); break;
    case kEnd: curx = std::min<int16_t>(int16_t(x + len), last); break;
    case kDel:
        fresh = 0;
        if (curx <= x + len - 1) {
            rowprint(int16_t(x + len - 1), y, fg, bg, " ");
            delchar(int16_t(curx - x + 1));
            waitretrace();
            rowprint(x, y, fg, bg, str);
        } else {
            beep();
        }
        break;
    default: return;  // PgUp, PgDn, INS, function keys...
    }
    movecursor();
}

void Tstring::key_backspace() {
    fresh = 0;
    const int16_t len = textlength();
    if (curx == x + len && len > 0) {
        str[len - 1] = '\0';
        waitretrace();
        rowprint(int16_t(x + len - 1), y, fg, bg, " ");
        rowprint(x, y, fg, bg, str);
        curx = int16_t(x + len - 1);
    } else if (curx == x) {
        beep();
    } else {
        // Inside the text, or on the last cell of a full field: the character
        // left of the cursor goes.
        waitretrace();
        rowprint(int16_t(x + len - 1), y, fg, bg, " ");
        delchar(int16_t(curx - x));
        rowprint(x, y, fg, bg, str);
        curx = std::max<int16_t>(int16_t(curx - 1), x);
    }
    movecursor();
}

void Tstring::key_character(int c) {
    fresh = 0;
    const int16_t len = textlength();
    if (len >= length) {
        beep();
        return;
    }
    if (caps == 1 && c >= 'a' && c <= 'z') c = std::toupper(c);
    if (curx == x + len) {
        str[len] = char(c);
        str[len + 1] = '\0';
        if (len + 1 < length) ++curx;
    } else {
        inschar(int16_t(curx - x), char(c));
        ++curx;
    }
    waitretrace();
    rowprint(x, y, fg, bg, str);
    if (textlength() < length) movecursor();
}

// ---- loops -----------------------------------------------------------------

bool Tstring::formended(bool tab_ends) const {
    return enterflag || escflag || upflag || downflag || (tab_ends && tabflag);
}

bool Tstring::leftdown() { return the_mouse.leftpressed(); }

int Tstring::input() {
    return keyloop([this] { poll(); });
}

int Tstring::forminput() {
    return formloop([this] { poll(); }, true, false);
}

int Tstring::mouseinput() {
    return formloop([this] { poll(); }, true, true);
}

int Tstring::mousein() {
    // One column of slack past the last cell.
    return mouseon(y, x, int16_t(x + length));
}
