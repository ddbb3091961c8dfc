// Formatted text in graphics mode, drawn after a retrace with outtextxy in
// the colour, font and justification in force. The text is cut at 139
// characters.
#pragma once
#include <cstdint>

void gprintf(int16_t x, int16_t y, const char* format, ...);
// The position is read through the pointers; it is not changed.
void gprintfp(const int16_t* x, const int16_t* y, const char* format, ...);
// As gprintfp, then steps to the next line: textheight + 2 down for
// horizontal text, as far right for vertical text.
void gprintfln(int16_t* x, int16_t* y, const char* format, ...);

// The same for a position kept in ints, as a program written for a 16-bit
// compiler keeps it.
void gprintfp(const int* x, const int* y, const char* format, ...);
void gprintfln(int* x, int* y, const char* format, ...);
