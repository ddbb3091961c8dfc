#include "textui/tmenu.h"

#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

namespace {
constexpr int kEnter = 13, kEsc = 27, kUp = 72, kDown = 80;
}

// A count outside 1-23 is brought into that range, so that the item slots
// and the screen rows stay within bounds.
void Tmenu::init(int16_t count_, const char (*items_)[80], int16_t x, int16_t y, int16_t width,
                 int16_t fg_, int16_t bg_, int16_t hlfg_, int16_t hlbg_, int16_t shadow,
                 int16_t shadowattr_) {
    count = std::clamp<int16_t>(count_, 1, kMaxItems);
    Twindow::init(x, y, int16_t(x + width), int16_t(y + count + 1), fg_, bg_, shadow, shadowattr_);
    hlfg = hlfg_;
    hlbg = hlbg_;
    current = 1;
    std::memset(items, 0, sizeof items);
    if (items_)
        for (int i = 1; i <= count; ++i) {
            std::memcpy(items[i], items_[i], sizeof items[i] - 1);
            items[i][sizeof items[i] - 1] = '\0';
        }
    obtain_buffer();
}

// Items are cut to the interior's width, so that none runs over the frame.
// The caller hides the pointer.
void Tmenu::draw() {
    save_screen();
    fill();
    border();
    const std::size_t inside = std::size_t(std::max(x2 - x1 - 1, 0));
    for (int i = 1; i <= count; ++i) {
        char text[80];
        const std::size_t n = std::min(std::strlen(items[i]), std::min(inside, sizeof text - 1));
        std::memcpy(text, items[i], n);
        text[n] = '\0';
        printxy(int16_t(x1 + 1), int16_t(y1 + i), int16_t(fg), int16_t(bg), text);
    }
    visible = 1;
}

void Tmenu::paint_row(int16_t item, int16_t f, int16_t b) {
    setattr(int16_t(x1 + 1), int16_t(y1 + item), int16_t(x2 - x1 - 1), f, b);
}

// The pointer is shown again whether or not the menu had to be drawn; the
// bar is painted with it on show.
int16_t Tmenu::choose() {
    the_mouse.hide();
    if (!visible) draw();
    the_mouse.show();
    if (current < 1 || current > count) current = 1;
    paint_row(current, int16_t(hlfg), int16_t(hlbg));
    for (;;) {
        const int key = getch();
        if (key == kEnter) return current;
        if (key == kEsc) return 0;
        if (key != 0) continue;
        const int scan = getch();
        if (scan != kUp && scan != kDown) continue;
        paint_row(current, int16_t(fg), int16_t(bg));
        if (scan == kUp) {
            if (--current <= 0) current = count;
        } else {
            if (++current > count) current = 1;
        }
        paint_row(current, int16_t(hlfg), int16_t(hlbg));
    }
}
