// The drawing operations of the editor, as pure functions over a picture of
// colour numbers: nothing here draws on the screen.
#pragma once
#include <cstdint>

#include "formats/image_block.h"

namespace kel {

using Picture = formats::Picture;

inline bool contains(const Picture& p, int x, int y) { return x >= 0 && y >= 0 && x < p.width && y < p.height; }

void plot(Picture& p, int x, int y, int colour);  // outside the picture: nothing
void draw_line(Picture& p, int x0, int y0, int x1, int y1, int colour);
void draw_rectangle(Picture& p, int x0, int y0, int x1, int y1, int colour);  // the outline
void fill_rectangle(Picture& p, int x0, int y0, int x1, int y1, int colour);
// Fills the 4-connected area of the colour at (x, y) with `colour`.
void flood_fill(Picture& p, int x, int y, int colour);
void mirror(Picture& p);  // left to right
void flip(Picture& p);    // top to bottom
// Moves every pixel by (dx, dy); what leaves one edge comes in at the other.
void shift(Picture& p, int dx, int dy);
void clear(Picture& p, int colour);

}  // namespace kel
