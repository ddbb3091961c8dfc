// The text cell under the mouse pointer. The driver counts 8 units a cell
// in both directions, 16 horizontally in the 40-column mode.
#pragma once
#include <cstdint>

// Column of the cell under the pointer, or 0 in a video mode that is
// neither 1 (40 columns) nor 3 (80 columns).
int16_t mousecolumn();
// Row of the cell under the pointer.
int16_t mouserow();
// True when the pointer is on row y, from column first to column last.
bool mouseon(int16_t y, int16_t first, int16_t last);
