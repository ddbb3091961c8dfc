// Single pixels, at memory speed while the drawing state stays as it was:
// the surfaces of the call before serve again, and the coordinates are
// checked against the clip in 64 bits (nothing to hold in range first).
#include "bgi/raster.h"

namespace {

// After a change of the drawing state: the surfaces made again, then the
// call as usual. Out of line, so that the usual call keeps no registers.
[[gnu::noinline]] void putpixel_after_change(int x, int y, int color) {
    if (bgi::make_surfaces()) putpixel(x, y, color);
}

[[gnu::noinline]] unsigned getpixel_after_change(int x, int y) {
    return bgi::make_surfaces() ? getpixel(x, y) : 0;
}

}  // namespace

void putpixel(int x, int y, int color) {
    if (!bgi::surfaces_current()) [[unlikely]]
        return putpixel_after_change(x, y, color);
    bgi::Surfaces& c = bgi::the_surfaces;
    const bgi::Surface& s = c.clipped;
    const std::int64_t sx = std::int64_t(x) + s.org_x, sy = std::int64_t(y) + s.org_y;
    if (s.inside(sx, sy)) {
        s.row(int(sy))[sx] = std::uint8_t(color & s.mask);
        s.marks->mark_row(int(sy));
    }
    // Last, so that what it may call is the call's last step.
    c.machine->activity();
}

unsigned getpixel(int x, int y) {
    if (!bgi::surfaces_current()) [[unlikely]]
        return getpixel_after_change(x, y);
    bgi::Surfaces& c = bgi::the_surfaces;
    const bgi::Surface& s = c.screen;
    const std::int64_t sx = std::int64_t(x) + s.org_x, sy = std::int64_t(y) + s.org_y;
    const unsigned color = s.inside(sx, sy) ? s.row(int(sy))[sx] : 0;
    c.machine->activity();
    return color;
}
