// Single pixels.
#include "bgi/raster.h"

void putpixel(int x, int y, int color) {
    bgi::Surface s;
    if (bgi::surface(s)) bgi::plot(s, s.screen_x(x), s.screen_y(y), std::uint8_t(color & s.mask));
}

unsigned getpixel(int x, int y) {
    bgi::Surface s;
    if (!bgi::screen_surface(s)) return 0;
    x = s.screen_x(x);
    y = s.screen_y(y);
    return s.inside(x, y) ? s.row(y)[x] : 0;
}
