#include "demo/input_demo_helpers.h"

#include "console/console.h"
#include "demo/screen_fills.h"
#include "textui/twindow.h"

namespace inputdemo {

void title_slide(const char* title, int16_t middle, int16_t end) {
    clear_to_colour(1);
    waitticks(12);
    slideright(12, 1, middle, 14, 1, title);
    waitticks(36);
    slideright(12, middle, end, 14, 1, title);
    fill_with_shade();
}

void print_lines(int16_t first_row, int16_t fg, int16_t bg, const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) printc(int16_t(first_row + i), fg, bg, lines[i]);
}

void open_explanation(Twindow& window, int16_t bottom, int16_t fg, const char* heading,
                      const char* const* lines, int count) {
    window.init(5, 3, 76, bottom, fg, 3, 1, 7);
    window.setborder(DOUBLE);
    window.zoom();
    window.divider(HOR, DOUBLE, 2);
    printc(4, 14, 3, heading);
    print_lines(7, 15, 3, lines, count);
}

}  // namespace inputdemo
