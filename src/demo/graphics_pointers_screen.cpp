// The mouse pointer's built-in shapes, one after another at each click.
#include "bgi/graphics.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "mouse/tmouse.h"

namespace {
constexpr int16_t kShapes = 16;
}

void pointers_screen() {
    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, getmaxx(), getmaxy() - 30);
    heading(20, "Press the left mouse key to cycle through cursors.");
    heading(35, "Press right mouse key to end.");
    the_mouse.show();

    int16_t shape = 1;
    while (!right_button_asked()) {
        if (!the_mouse.leftpressed()) continue;
        shape = int16_t(shape % kShapes + 1);
        the_mouse.setshape(shape);
        while (the_mouse.leftpressed()) {
        }
    }
}
