#include "graphics/tmenutitle.h"

#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "mouse/tmouse.h"

void Tmenutitle::init(int16_t nx, int16_t ny, int16_t nfg, int16_t nbg, int16_t nhlfg, int16_t nhlbg,
                      const char* ntext) {
    x = nx;
    y = ny;
    fg = nfg;
    bg = nbg;
    hlfg = nhlfg;
    hlbg = nhlbg;
    const std::size_t n = ntext ? strnlen(ntext, kMaxText) : 0;
    std::memcpy(text, ntext ? ntext : "", n);
    text[n] = '\0';
    show();
}

int Tmenutitle::right() const {
    return x + textwidth(text) + 8;
}

void Tmenutitle::paint(int16_t textcolour, int16_t stripcolour) {
    setfillstyle(SOLID_FILL, stripcolour);
    waitretrace();
    the_mouse.hide();
    bar(x, y, right(), y + 10);
    setcolor(textcolour);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(x + 4, y + 2, text);
}

void Tmenutitle::show() {
    paint(fg, bg);
    normal = 1;
    the_mouse.show();
}

void Tmenutitle::highlight() {
    paint(hlfg, hlbg);
    normal = 0;
    the_mouse.show();
}

int16_t Tmenutitle::inside() {
    the_mouse.update();
    const int px = the_mouse.x, py = the_mouse.y;
    return px >= x && px <= right() && py >= y && py <= y + 10;
}
