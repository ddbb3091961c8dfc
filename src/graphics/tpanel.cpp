#include "graphics/tpanel.h"

#include "bgi/graphics.h"
#include "console/console.h"

namespace {

constexpr int kFace = LIGHTGRAY, kHighlight = WHITE, kShadow = DARKGRAY;

}  // namespace

void Tpanel::init(int16_t x_, int16_t y_, int16_t width_, int16_t height_, int16_t relief_, int16_t style_) {
    x = x_;
    y = y_;
    width = width_;
    height = height_;
    relief = relief_;
    style = style_;
}

void Tpanel::show() {
    const int R = x + width, B = y + height;
    const int light = relief ? kHighlight : kShadow, dark = relief ? kShadow : kHighlight;
    setfillstyle(SOLID_FILL, kFace);
    waitretrace();
    bar(x, y, R, B);
    if (style == THICK) {
        // Two closed outlines of two-pixel edges: top and left, then bottom
        // and right.
        setcolor(light);
        moveto(x, y);
        lineto(R, y);
        lineto(R - 1, y + 1);
        lineto(x + 1, y + 1);
        lineto(x + 1, B - 1);
        lineto(x, B);
        lineto(x, y);
        setcolor(dark);
        moveto(R, B);
        lineto(x, B);
        lineto(x + 1, B - 1);
        lineto(R - 1, B - 1);
        lineto(R - 1, y + 1);
        lineto(R, y);
        lineto(R, B);
    } else {
        setcolor(light);
        moveto(R, y);
        lineto(x, y);
        lineto(x, B);
        setcolor(dark);
        moveto(x, B);
        lineto(R, B);
        lineto(R, y);
    }
}

void Tframe::init(int16_t x_, int16_t y_, int16_t width_, int16_t height_, int16_t style_) {
    outer.init(x_, y_, width_, height_, RAISED, style_);
    inner.init(int16_t(x_ + 4), int16_t(y_ + 4), int16_t(width_ - 8), int16_t(height_ - 8), SUNKEN, style_);
}

void Tframe::show() {
    outer.show();
    inner.show();
}
