// What the graphics screens share: the shadowed headings, the cleared work
// area and the waits for the user.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

namespace {
constexpr int kEsc = 27;
constexpr int kCyan = 3;
constexpr int kLineSpacing = 15;
// The status strip's 40 rows at the bottom stay as the title screen drew them.
constexpr int kStatusRows = 40;
// A right button held this long (about half a second, the keyboard's
// repeat delay) ends every screen from then on as soon as it is drawn.
constexpr uint32_t kRunThroughTicks = 9;
}  // namespace

void heading(int16_t y, const char* text) {
    settextjustify(CENTER_TEXT, TOP_TEXT);
    setcolor(0);
    outtextxy(getmaxx() / 2, y, text);
    setcolor(15);
    outtextxy(getmaxx() / 2 - 1, y - 1, text);
}

void headings(int16_t y, const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) heading(int16_t(y + kLineSpacing * i), lines[i]);
}

void clear_work_area() {
    the_mouse.hide();
    setfillstyle(SOLID_FILL, kCyan);
    bar(0, 0, getmaxx(), getmaxy() - kStatusRows);
}

bool right_button_asked() {
    static bool counted = false;  // this press has already ended a screen
    static uint32_t pressed_at = 0;
    if (the_mouse.rightpressed() != 1) {
        counted = false;
        return false;
    }
    const uint32_t now = getticks();
    if (!counted) {
        counted = true;
        pressed_at = now;
        return true;
    }
    return now - pressed_at >= kRunThroughTicks;
}

bool continue_asked() {
    if (kbhit()) {
        if (getch() == kEsc) quit_graphics();
        flushkeys();
        return true;
    }
    return right_button_asked();
}

void continue_wait() {
    while (!continue_asked()) {
    }
}
