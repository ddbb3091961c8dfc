#include "host/window/window_layout.h"

#include <algorithm>
#include <cmath>

namespace host {

PictureSize display_size(PictureSize picture, bool aspect) {
    PictureSize d = picture;
    if (d.width <= 320) d.width *= 2;
    if (d.height <= 200) d.height *= 2;
    if (aspect && d.width * 3 != d.height * 4) d.height = d.width * 3 / 4;
    return d;
}

int largest_scale(PictureSize display, int avail_w, int avail_h) {
    if (display.width <= 0 || display.height <= 0) return 1;
    return std::max(1, std::min(avail_w / display.width, avail_h / display.height));
}

int border_band(PictureSize display, int scale, int avail_w, int avail_h) {
    const int spare = std::min(avail_w - display.width * scale, avail_h - display.height * scale) / 2;
    return std::clamp(spare, 0, kBorder * scale);
}

Layout fit_display(int out_w, int out_h, PictureSize display, int max_scale) {
    Layout l;
    if (out_w <= 0 || out_h <= 0 || display.width <= 0 || display.height <= 0) return l;
    if (display.width <= out_w && display.height <= out_h) {
        // A whole scale: every picture pixel the same number of window pixels.
        const int s = std::min(max_scale, largest_scale(display, out_w, out_h));
        const int w = display.width * s, h = display.height * s;
        const int band = border_band(display, s, out_w, out_h);
        l.picture = {(out_w - w) / 2, (out_h - h) / 2, w, h};
        l.border = {l.picture.x - band, l.picture.y - band, w + 2 * band, h + 2 * band};
        return l;
    }
    // Too small for the picture: shrunk to fit with its border, keeping the proportions.
    const int full_w = display.width + 2 * kBorder, full_h = display.height + 2 * kBorder;
    const double s = std::min(double(out_w) / full_w, double(out_h) / full_h);
    l.border.w = int(std::lround(full_w * s));
    l.border.h = int(std::lround(full_h * s));
    l.border.x = (out_w - l.border.w) / 2;
    l.border.y = (out_h - l.border.h) / 2;
    const int b = int(std::lround(kBorder * s));
    l.picture = {l.border.x + b, l.border.y + b, l.border.w - 2 * b, l.border.h - 2 * b};
    return l;
}

DriverPoint to_driver(const Layout& layout, double x, double y, int extent_w, int extent_h) {
    const Rect& p = layout.picture;
    if (p.w <= 0 || p.h <= 0) return {0, 0};
    const int dx = int(std::floor((x - p.x) * extent_w / p.w));
    const int dy = int(std::floor((y - p.y) * extent_h / p.h));
    return {std::clamp(dx, 0, extent_w - 1), std::clamp(dy, 0, extent_h - 1)};
}

}  // namespace host
