// Where the picture goes in the window: the size a mode shows at on a
// monitor, the border band around it, integer scaling and letterboxing, and
// window points back to the mouse driver's coordinates. No SDL here.
#pragma once
#include "host/render/renderer.h"

namespace host {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// The picture as a VGA monitor shows it, in display pixels: 200-line and
// 320-wide modes are scanned twice; with `aspect`, stretched to 4:3.
PictureSize display_size(PictureSize picture, bool aspect);

// The border (overscan) band on each side, in display pixels, where there
// is room for it.
constexpr int kBorder = 8;

// The largest whole scale at which the display fits in `avail_w` x
// `avail_h` (at least 1). The border band does not count: it narrows to the
// room left, or goes.
int largest_scale(PictureSize display, int avail_w, int avail_h);
// The border band on each side at `scale` in `avail_w` x `avail_h`: kBorder
// display pixels, or what room is left.
int border_band(PictureSize display, int scale, int avail_w, int avail_h);

struct Layout {
    Rect border;   // the picture with the border band around it
    Rect picture;  // where the picture's pixels go
    bool operator==(const Layout&) const = default;
};

// Centres the display and its border in an output of `out_w` x `out_h`:
// at the largest whole scale up to `max_scale` at which the picture fits,
// with as much of the border as there is room for; else shrunk to fit with
// the border, keeping the proportions.
Layout fit_display(int out_w, int out_h, PictureSize display, int max_scale = 1 << 16);

struct DriverPoint {
    int x, y;
};

// A point of the output (same units as the layout) as the mouse driver's
// coordinates, in a space `extent_w` x `extent_h`; points outside the
// picture are pulled to its edge.
DriverPoint to_driver(const Layout& layout, double x, double y, int extent_w, int extent_h);

}  // namespace host
