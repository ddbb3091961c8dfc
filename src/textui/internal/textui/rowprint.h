// Screen writes for the input objects that never leave the row they are
// meant for: the part of a text that would fall off the row (or a row off
// the screen) is simply not written.
#pragma once
#include <cstdint>

// As printxy(), cut to the cells of row y that lie on the screen.
void rowprint(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* text);
// As setattr() for a single cell, when that cell lies on the screen.
void cellattr(int16_t x, int16_t y, int16_t fg, int16_t bg);

constexpr int16_t kScreenRows = 25;
