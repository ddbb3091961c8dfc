#include "demo/screen_fills.h"

#include "console/console.h"

void clear_to_colour(int16_t c) { fillscreen(' ', c, c); }

void fill_with_shade() { fillscreen(0xB0, 15, 1); }
