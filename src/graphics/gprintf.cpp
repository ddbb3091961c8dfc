#include "graphics/gprintf.h"

#include <cstdarg>
#include <cstdio>

#include "bgi/graphics.h"
#include "console/console.h"

namespace {

constexpr int kBuffer = 140;

void draw(int x, int y, const char* format, std::va_list args) {
    char text[kBuffer];
    std::vsnprintf(text, sizeof text, format, args);
    waitretrace();
    outtextxy(x, y, text);
}

}  // namespace

void gprintf(int16_t x, int16_t y, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    draw(x, y, format, args);
    va_end(args);
}

void gprintfp(const int16_t* x, const int16_t* y, const char* format, ...) {
    int16_t px = *x, py = *y;
    std::va_list args;
    va_start(args, format);
    draw(px, py, format, args);
    va_end(args);
}

void gprintfln(int16_t* x, int16_t* y, const char* format, ...) {
    int16_t px = *x, py = *y;
    char text[kBuffer];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    waitretrace();
    outtextxy(px, py, text);
    textsettingstype ts;
    gettextsettings(&ts);
    int step = textheight(text) + 2;
    if (ts.direction == HORIZ_DIR)
        *y = int16_t(*y + step);
    else if (ts.direction == VERT_DIR)
        *x = int16_t(*x + step);
}
