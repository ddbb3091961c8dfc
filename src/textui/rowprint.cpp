#include "textui/rowprint.h"

#include <algorithm>
#include <cstring>

#include "console/console.h"

void rowprint(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* text) {
    if (y < 1 || y > kScreenRows) return;
    const int width = screenwidth();
    int first = 0;                            // index of the first character on the screen
    if (x < 1) first = 1 - x;
    const int len = int(std::strlen(text));
    int last = len;                           // one past the last character on the row
    if (x + len - 1 > width) last = width - x + 1;
    if (first >= last) return;
    if (first == 0 && last == len) {          // the usual case: no copy needed
        printxy(x, y, fg, bg, text);
        return;
    }
    char part[256];
    const int n = std::min(last - first, int(sizeof part) - 1);
    std::memcpy(part, text + first, n);
    part[n] = '\0';
    printxy(int16_t(x + first), y, fg, bg, part);
}

void cellattr(int16_t x, int16_t y, int16_t fg, int16_t bg) {
    if (y < 1 || y > kScreenRows || x < 1 || x > screenwidth()) return;
    setattr(x, y, 1, fg, bg);
}
