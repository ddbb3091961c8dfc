// The backgrounds the text-mode screens paint.
#pragma once
#include <cstdint>

// Every cell a space in colour c on colour c.
void clear_to_colour(int16_t c);
// Every cell the light shade (B0h), white on blue.
void fill_with_shade();
