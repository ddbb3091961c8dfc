// Single pixels out of line: after a change of the drawing state (the
// surfaces made again) or when the PC has something to note of the call.
// The usual call is inline (pixels.h).
#include "bgi/pixels.h"

#include "bgi/bgi_state.h"
#include "pc/machine.h"

namespace bgi {

void mark_pixel_row(const PixelWay& w, std::uint64_t y) { w.marks->mark_row(int(y) + w.top); }

void putpixel_out_of_line(int x, int y, int color) {
    if (!surfaces_current() && !make_surfaces()) return;
    put_pixel(the_pixel_path.put, x, y, color);
    the_surfaces.machine->activity();
}

unsigned getpixel_out_of_line(int x, int y) {
    if (!surfaces_current() && !make_surfaces()) return 0;
    const unsigned color = get_pixel(the_pixel_path.get, x, y);
    the_surfaces.machine->activity();
    return color;
}

}  // namespace bgi
