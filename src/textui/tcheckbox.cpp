#include "textui/tcheckbox.h"

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "textui/mousecell.h"
#include "textui/rowprint.h"

void Tcheckbox::show() {
    the_mouse.hide();
    waitretrace();
    rowprint(x, y, fg, bg, "[ ]");
    rowprint(int16_t(x + 1), y, fg, bg, checked ? "X" : " ");
    the_mouse.show();
}

void Tcheckbox::check() {
    checked = 1;
    show();
}

void Tcheckbox::uncheck() {
    checked = 0;
    show();
}

void Tcheckbox::setcursor() { gotoxy(x + 1, y); }

int Tcheckbox::mousein() { return mouseon(y, x, int16_t(x + 2)); }
