#include "graphics/tbox.h"

#include "bgi/graphics.h"
#include "console/console.h"
#include "mouse/tmouse.h"

void Tbox::init(int16_t x_, int16_t y_, int16_t width_, int16_t height_, int16_t fill_) {
    x = x_;
    y = y_;
    width = width_;
    height = height_;
    fill = fill_;
}

void Tbox::outline_and_fill(int16_t border, int pattern) {
    setcolor(border);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    rectangle(x - 1, y - 1, x + width, y + height);
    setfillstyle(pattern, fill);
    bar(x, y, x + width - 1, y + height - 1);
}

void Tbox::show(int16_t border) {
    outline_and_fill(border, SOLID_FILL);
}

void Tbox::shade() {
    waitretrace();
    outline_and_fill(0, INTERLEAVE_FILL);
}

int16_t Tbox::inside() {
    int mx = the_mouse.getx(), my = the_mouse.gety();
    return mx >= x && mx <= x + width - 1 && my >= y && my <= y + height - 1;
}

int16_t Tbox::clicked() {
    if (!the_mouse.leftpressed()) return 0;
    int16_t was_inside = inside();
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
    return was_inside;
}
