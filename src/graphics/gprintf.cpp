#include "graphics/gprintf.h"

#include <cstdarg>
#include <cstdio>

#include "bgi/graphics.h"
#include "console/console.h"

namespace {

constexpr int kBuffer = 140;

// Draws the formatted text at (x, y); the result is how far the next line
// lies: the text's height + 2, across the direction the text runs.
int draw(int x, int y, const char* format, std::va_list args) {
    char text[kBuffer];
    std::vsnprintf(text, sizeof text, format, args);
    waitretrace();
    outtextxy(x, y, text);
    return textheight(text) + 2;
}

// Steps (x, y) to the next line after text that needed `step`.
template <typename T>
void next_line(T* x, T* y, int step) {
    textsettingstype ts;
    gettextsettings(&ts);
    if (ts.direction == HORIZ_DIR)
        *y = T(*y + step);
    else if (ts.direction == VERT_DIR)
        *x = T(*x + step);
}

}  // namespace

void gprintf(int16_t x, int16_t y, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    draw(x, y, format, args);
    va_end(args);
}

void gprintfp(const int16_t* x, const int16_t* y, const char* format, ...) {
    const int16_t px = *x, py = *y;
    std::va_list args;
    va_start(args, format);
    draw(px, py, format, args);
    va_end(args);
}

void gprintfp(const int* x, const int* y, const char* format, ...) {
    const int16_t px = int16_t(*x), py = int16_t(*y);
    std::va_list args;
    va_start(args, format);
    draw(px, py, format, args);
    va_end(args);
}

void gprintfln(int16_t* x, int16_t* y, const char* format, ...) {
    const int16_t px = *x, py = *y;
    std::va_list args;
    va_start(args, format);
    const int step = draw(px, py, format, args);
    va_end(args);
    next_line(x, y, step);
}

void gprintfln(int* x, int* y, const char* format, ...) {
    const int16_t px = int16_t(*x), py = int16_t(*y);
    std::va_list args;
    va_start(args, format);
    const int step = draw(px, py, format, args);
    va_end(args);
    next_line(x, y, step);
}
