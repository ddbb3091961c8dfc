// A vertical pop-up menu: a window listing up to 23 items with a highlight
// bar moved by the arrow keys; ENTER chooses, ESC gives up.
#pragma once
#include <cstdint>

#include "textui/twindow.h"

class Tmenu : public Twindow {
public:
    static constexpr int16_t kMaxItems = 23;

    // `items` has the shape of the menu's own: entries of 80 characters,
    // entry 0 unused, entries 1 to count the items.
    void init(int16_t count, const char (*items)[80], int16_t x, int16_t y, int16_t width,
              int16_t fg, int16_t bg, int16_t hlfg, int16_t hlbg, int16_t shadow,
              int16_t shadowattr);
    // The number of the item chosen with ENTER, or 0 after ESC.
    int16_t choose();

    int16_t count = 0;
    char items[kMaxItems + 1][80] = {};
    uint16_t hlfg = 0;
    uint16_t hlbg = 0;
    int16_t current = 1;

private:
    void draw();
    void paint_row(int16_t item, int16_t f, int16_t b);
};
