#include "textui/mousecell.h"

#include "console/console.h"
#include "mouse/tmouse.h"

int16_t mousecolumn() {
    const int16_t px = the_mouse.getx();
    switch (videomode()) {
    case 3: return int16_t(px / 8 + 1);
    case 1: return int16_t(px / 16 + 1);
    default: return 0;
    }
}

int16_t mouserow() { return int16_t(the_mouse.gety() / 8 + 1); }

bool mouseon(int16_t y, int16_t first, int16_t last) {
    const int16_t column = mousecolumn();
    if (column == 0) return false;
    return mouserow() == y && column >= first && column <= last;
}
