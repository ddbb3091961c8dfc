// Small steps that the input-object screens share.
#pragma once
#include <cstdint>

class Twindow;

namespace inputdemo {

// Fills the screen with spaces in blue on blue, pauses, and slides `title`
// along row 12 in two legs (to column `middle`, then to `end`), leaving the
// shaded screen behind.
void title_slide(const char* title, int16_t middle, int16_t end);
// Prints `count` lines centred on the rows from `first_row` on.
void print_lines(int16_t first_row, int16_t fg, int16_t bg, const char* const* lines, int count);
// Zooms open the double-framed cyan window from (5, 3) to (76, bottom) with
// a divider under `heading`, and prints the explanation below it from row 7.
void open_explanation(Twindow& window, int16_t bottom, int16_t fg, const char* heading,
                      const char* const* lines, int count);

}  // namespace inputdemo
