#include "tour/tour_layout.h"

#include <cstdarg>
#include <cstdio>

#include "bgi/graphics.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

void tour_backdrop(const char* title) {
    the_mouse.hide();
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    setwritemode(COPY_PUT);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    Tpanel whole;
    whole.init(0, 0, 639, 479, RAISED, THICK);
    whole.show();
    Tframe head;
    head.init(8, 6, 623, 36, THIN);
    head.show();
    tour_centred(320, 24, BLUE, title);
    tour_centred(320, 462, BLACK, "ENTER: the next screen      ESC: leave the tour");
    the_mouse.show();
}

void tour_text(int x, int y, int colour, const char* format, ...) {
    char text[140];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(colour);
    outtextxy(x, y, text);
}

void tour_centred(int x, int y, int colour, const char* text) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(colour);
    outtextxy(x, y, text);
}

bool tour_key(TourStep& step) {
    while (kbhit()) {
        int key = getch();
        if (key == 0) {
            getch();
            continue;
        }
        if (key == 13) {
            step = TourStep::Next;
            return true;
        }
        if (key == 27) {
            step = TourStep::Quit;
            return true;
        }
    }
    return false;
}

void tour_wait_release() {
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
}
