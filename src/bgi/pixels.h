// Single pixels, inline in the program's own loop: while the drawing state
// stays as it was and the PC has nothing to note of the call, putpixel and
// getpixel are a few loads, two unsigned compares and the access itself.
// Anything else takes the calls out of line (pixels.cpp).
#pragma once
#include <cstdint>

#include "bgi/graphics.h"
#include "bgi/pixel_path.h"

namespace bgi {

// putpixel and getpixel after a change of the drawing state, or with
// something for the PC to note.
void putpixel_out_of_line(int x, int y, int color);
unsigned getpixel_out_of_line(int x, int y);
// Row y of the way (from its clip's top) was written.
void mark_pixel_row(const PixelWay& w, std::uint64_t y);

inline void put_pixel(const PixelWay& w, int x, int y, int color) {
    const std::uint64_t px = std::uint64_t(x + w.dx), py = std::uint64_t(y + w.dy);
    if (px < w.columns && py < w.rows) [[likely]] {
        w.origin[py * w.width + px] = std::uint8_t(color & w.mask);
        if (!w.rows_fresh[py]) [[unlikely]]
            mark_pixel_row(w, py);
    }
}

inline unsigned get_pixel(const PixelWay& w, int x, int y) {
    const std::uint64_t px = std::uint64_t(x + w.dx), py = std::uint64_t(y + w.dy);
    return px < w.columns && py < w.rows ? w.origin[py * w.width + px] : 0u;
}

}  // namespace bgi

inline void putpixel(int x, int y, int color) {
    if (!bgi::the_pixel_path.open()) [[unlikely]]
        return bgi::putpixel_out_of_line(x, y, color);
    bgi::put_pixel(bgi::the_pixel_path.put, x, y, color);
}

inline unsigned getpixel(int x, int y) {
    if (!bgi::the_pixel_path.open()) [[unlikely]]
        return bgi::getpixel_out_of_line(x, y);
    return bgi::get_pixel(bgi::the_pixel_path.get, x, y);
}
