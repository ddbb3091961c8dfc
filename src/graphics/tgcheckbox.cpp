#include "graphics/tgcheckbox.h"

#include <cstring>

#include "bgi/graphics.h"
#include "graphics/gprintf.h"
#include "mouse/tmouse.h"

Tgcheckbox::~Tgcheckbox() { delete[] label; }

void Tgcheckbox::init(int16_t x_, int16_t y_, const char* text) {
    x = x_;
    y = y_;
    if (!text) text = "";
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    delete[] label;
    label = copy;
    checked = 0;
    width = int16_t(textwidth(label) + 25);
}

// The light-grey ground of the whole control.
void Tgcheckbox::face() {
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(x, y, x + width, y + 10);
}

// Two black strokes; the second runs from the box's top edge to its left
// edge.
void Tgcheckbox::xmark() {
    setcolor(BLACK);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    moveto(x + 1, y + 1);
    lineto(x + 9, y + 9);
    moveto(x + 9, y);
    lineto(x, y + 9);
}

void Tgcheckbox::caption() {
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(BLACK);
    gprintf(int16_t(x + 15), int16_t(y + 2), "%s", label ? label : "");
}

void Tgcheckbox::drawbox() {
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    the_mouse.hide();
    face();
    // Sunken: dark top and left, white bottom and right.
    moveto(x + 10, y);
    setcolor(BLACK);
    lineto(x, y);
    lineto(x, y + 10);
    setcolor(WHITE);
    lineto(x + 10, y + 10);
    lineto(x + 10, y);
    if (checked) xmark();
    caption();
    the_mouse.show();
}

void Tgcheckbox::check() {
    the_mouse.hide();
    xmark();
    the_mouse.show();
    checked = 1;
}

void Tgcheckbox::uncheck() {
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    the_mouse.hide();
    bar(x + 1, y + 1, x + 9, y + 9);
    the_mouse.show();
    checked = 0;
}

void Tgcheckbox::drawround() {
    the_mouse.hide();
    face();
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    setcolor(BLACK);
    arc(x + 5, y + 5, 45, 225, 5);  // upper-left half
    setcolor(WHITE);
    arc(x + 5, y + 5, 225, 45, 5);  // lower-right half
    caption();
    the_mouse.show();
}

void Tgcheckbox::dot() {
    the_mouse.hide();
    setfillstyle(SOLID_FILL, DARKGRAY);
    setcolor(BLACK);
    fillellipse(x + 5, y + 5, 3, 3);
    the_mouse.show();
    checked = 1;
}

void Tgcheckbox::undot() {
    the_mouse.hide();
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    setcolor(LIGHTGRAY);
    fillellipse(x + 5, y + 5, 3, 3);
    the_mouse.show();
    checked = 0;
}

int16_t Tgcheckbox::inside() {
    int px = the_mouse.getx(), py = the_mouse.gety();
    return px >= x && px <= x + width && py >= y && py <= y + 10;
}
