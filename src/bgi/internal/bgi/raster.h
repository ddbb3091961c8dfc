// The raster operations the drawing calls share. Coordinates here are
// screen pixels; the callers add the viewport origin.
#pragma once
#include <cstdint>

#include "bgi/bgi_state.h"

namespace bgi {

// One pixel-wide line from (x1, y1) to (x2, y2), both ends included (each
// coordinate within a few times 2^31 of the screen),
// clipped to the surface. Pixel i along the line is drawn when bit 15-(i%16)
// of `pattern` is set, written over (copy) or XORed into the page.
void raster_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 std::uint8_t color, std::uint16_t pattern, bool xor_mode);

// The same line, solid and in copy mode, for ends known to be within the
// clip: no clipping, and no marks (the caller marks the rows).
void raster_line_inside(const Surface& s, int x1, int y1, int x2, int y2, std::uint8_t color);

// A line in the line style, thickness, colour and write mode in force.
void styled_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// The outline of a rectangle in the style in force, each pixel drawn once
// (so that XOR twice restores the screen).
void styled_rectangle(const Surface& s, std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom);

// One pixel in copy mode, clipped.
inline void plot(const Surface& s, int x, int y, std::uint8_t color) {
    if (!s.inside(x, y)) return;
    s.row(y)[x] = color;
    s.marks->mark_row(y);
}

// The fill pattern over the clipped rectangle (screen coordinates).
void fill_rect(const Surface& s, int left, int top, int right, int bottom);

}  // namespace bgi
