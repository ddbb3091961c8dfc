// Single pixels.
#include "bgi/raster.h"

void putpixel(int x, int y, int color) {
    bgi::Surface s;
    if (bgi::surface(s)) bgi::plot(s, x + s.org_x, y + s.org_y, std::uint8_t(color & s.mask));
}

unsigned getpixel(int x, int y) {
    bgi::Surface s;
    if (!bgi::screen_surface(s)) return 0;
    x += s.org_x;
    y += s.org_y;
    return s.inside(x, y) ? s.row(y)[x] : 0;
}
