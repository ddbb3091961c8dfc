#include "graphics/tgstring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "textui/beep.h"

using namespace keycode;

namespace {

constexpr std::uint32_t kBlinkTicks = 5;

// The time of the last caret toggle, shared by every field; a new PC starts
// without one.
struct BlinkClock {
    bool started = false;
    std::uint32_t last = 0;
};
BlinkClock blink_clock;

void start_blink_clock() { blink_clock = BlinkClock{}; }
const bool blink_clock_reset = pc::on_power_on(start_blink_clock);

}  // namespace

// ---- measures ----------------------------------------------------------------

int16_t Tgstring::charw() {
    return int16_t(std::max(textwidth("x"), 1));
}

int16_t Tgstring::charh() {
    return int16_t(textheight("H"));
}

int16_t Tgstring::capacity() const {
    return int16_t(std::clamp((length - 2) / charw(), 0, int(kMaxLength)));
}

void Tgstring::textstyle() {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

// ---- set-up --------------------------------------------------------------------

void Tgstring::init(int16_t nx, int16_t ny, int16_t chars, int16_t ncaps) {
    const int w = charw();  // in the style in force before the field's own
    x = nx;
    y = ny;
    length = int16_t(std::clamp<int>(chars, 0, kMaxLength) * w + 2);
    caps = ncaps;
    reset();
}

void Tgstring::reset() {
    curx = x;
    str[0] = '\0';
    shown = blankshown = 0;
    clearflags();
    fg = 0;
    bg = 7;
    textstyle();
    caretx = int16_t(x + textlength() * charw() - 1);
    caretvisible = 1;
    fresh = 1;
}

void Tgstring::setstr(const char* s) {
    if (!s) s = "";
    const std::size_t n = strnlen(s, std::size_t(capacity()));
    std::memmove(str, s, n);
    str[n] = '\0';
}

// ---- drawing ---------------------------------------------------------------------

void Tgstring::repaintbar() {
    // Light grey whatever bg holds, as the field's editing always had it.
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(x - 2, y - charh() + 1, x + length + 2, y + charh() - 2);
}

void Tgstring::drawtext() {
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    waitretrace();
    textstyle();
    outtextxy(x, y, str);
}

void Tgstring::show() {
    Tpanel panel;
    the_mouse.hide();
    const int h = charh();
    panel.init(int16_t(x - 4), int16_t(y - h - 1), int16_t(length + 8), int16_t(h + 10), SUNKEN, THIN);
    // The panel draws its bevel with the pen in force.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    panel.show();
    escflag = enterflag = 0;
    setcolor(fg);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(SOLID_FILL, bg);
    bar(x - 2, y - h + 1, x + length + 2, y + h - 2);
    setcolor(fg);
    drawtext();
    // At the end of the text, on the last cell when it fills the field, and
    // at the start of a field of no characters.
    curx = int16_t(x + std::min<int>(textlength(), std::max(capacity() - 1, 0)));
    caretx = int16_t(x + index() * charw() - 1);  // a preset text puts the caret where curx is
    shown = 1;
    the_mouse.show();
}

void Tgstring::caretline(int16_t colour) {
    viewporttype saved;
    getviewsettings(&saved);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    setcolor(colour);
    const int px = the_mouse.getx(), py = the_mouse.y;
    const bool near = x - 20 < px && px < x + length + 20 && y - 20 < py && py < y + 40;
    if (near) the_mouse.hide();
    line(caretx, y - charh() + 2, caretx, y + charh() - 2);
    setcolor(fg);
    if (near) the_mouse.show();
    setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

void Tgstring::drawcaret() {
    caretline(fg);
}

void Tgstring::erasecaret() {
    caretline(bg);
}

void Tgstring::redrawcaret() {
    if (caretvisible) drawcaret();
}

void Tgstring::blink() {
    const std::uint32_t now = getticks();
    if (!blink_clock.started) blink_clock = BlinkClock{true, now};
    if (now - blink_clock.last < kBlinkTicks) return;
    if (caretvisible) {
        erasecaret();
        caretvisible = 0;
    } else {
        drawcaret();
        caretvisible = 1;
    }
    blink_clock.last = now;
}

// ---- editing -----------------------------------------------------------------------

void Tgstring::poll() {
    if (!shown) show();
    setcolor(fg);
    blink();
    if (!kbhit()) return;
    const int c = getch();
    fresh = 0;
    switch (c) {
    case kEnter: enterflag = 1; return;
    case kEsc: escflag = 1; return;
    case 0: key_extended(getch()); break;
    case kBackspace: key_backspace(); break;
    default: key_character(c); break;
    }
    drawtext();
}

void Tgstring::key_extended(int code) {
    const int w = charw(), len = textlength(), n = capacity();
    switch (code) {
    case kUp: upflag = 1; return;
    case kDown: downflag = 1; return;
    case kHome:
        erasecaret();
        curx = x;
        caretx = int16_t(x - 1);
        break;
    case kLeft:
        erasecaret();
        curx = std::max<int16_t>(int16_t(curx - 1), x);
        caretx = int16_t(caretx - w);
        if (caretx <= x) caretx = int16_t(x - 1);
        break;
    case kRight:
        if (index() >= len) return;
        erasecaret();
        curx = int16_t(std::min(curx + 1, x + n));
        caretx = int16_t(caretx + w);
        if (curx == x + n) caretx = int16_t(x + len * w - 1);
        break;
    case kEnd:
        erasecaret();
        curx = int16_t(x + std::min(len, n));
        caretx = int16_t(x + len * w - 1);
        break;
    case kDel:
        if (index() >= len) {
            beep();
            return;
        }
        erasecaret();
        delchar(int16_t(index() + 1));
        repaintbar();
        drawtext();
        break;
    default: return;
    }
    redrawcaret();
}

void Tgstring::key_backspace() {
    const int w = charw(), len = textlength();
    if (index() == len && len > 0) {
        erasecaret();
        str[len - 1] = '\0';
        waitretrace();
        repaintbar();
        curx = int16_t(x + len - 1);
        caretx = int16_t(caretx - w);
    } else if (curx == x) {
        beep();
        return;
    } else {
        erasecaret();
        waitretrace();
        repaintbar();
        delchar(index());
        drawtext();
        curx = int16_t(curx - 1);
        caretx = int16_t(caretx - w);
    }
    redrawcaret();
}

void Tgstring::key_character(int c) {
    const int len = textlength();
    if (len >= capacity()) {
        beep();
        return;
    }
    if (caps && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    erasecaret();
    if (index() >= len) {
        str[len] = char(c);
        str[len + 1] = '\0';
    } else {
        inschar(index(), char(c));
        repaintbar();
    }
    curx = int16_t(curx + 1);
    caretx = int16_t(caretx + charw());
    redrawcaret();
}

// ---- loops ---------------------------------------------------------------------------

int Tgstring::input() {
    escflag = enterflag = 0;
    if (caretvisible) drawcaret();
    while (!enterflag && !escflag) poll();
    if (caretvisible) erasecaret();
    return 1;
}

int Tgstring::forminput() {
    escflag = enterflag = upflag = downflag = 0;
    while (!enterflag && !escflag && !upflag && !downflag) poll();
    if (caretvisible) erasecaret();
    return 1;
}
