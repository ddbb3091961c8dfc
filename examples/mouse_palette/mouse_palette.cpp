// A program of its own on the library, in text mode: the mouse pointer
// shown, moved and kept inside a frame, a click marked where it landed, and
// the palette effects of the video BIOS on a list of the sixteen colours.
// Text-mode mouse coordinates count 8 to a cell: column = x / 8 + 1.
#include <brixtanola.h>

#include <string>

namespace {

// The frame the pointer is kept in: columns 11-60, rows 5-20.
constexpr int kLeft = 11, kTop = 5, kRight = 60, kBottom = 20;

void status(const char* what) {
    char line[81];
    std::snprintf(line, sizeof line, " %-40s column %2d, row %2d ", what, the_mouse.getx() / 8 + 1,
                  the_mouse.gety() / 8 + 1);
    printxy(1, 25, 15, 1, line);
}

void wait_key(const char* what) {
    status(what);
    if (getch() == 0) getch();
}

void colour_list() {
    for (int c = 1; c <= 15; ++c) {
        char line[24];
        std::snprintf(line, sizeof line, "Colour %2d \xDB\xDB\xDB\xDB\xDB\xDB", c);
        printxy(63, int16_t(kTop + c - 1), int16_t(c), 0, line);
    }
}

}  // namespace

int mouse_palette() {
    fillscreen(' ', 7, 0);
    cursoroff();
    printc(1, 14, 1, " The mouse and the palette in text mode ");
    if (!the_mouse.reset()) {
        cursoron();
        dos_puts("This program needs a mouse driver.");
        return 1;
    }
    for (int y = kTop; y <= kBottom; ++y) printxy(kLeft, int16_t(y), 0, 3, std::string(kRight - kLeft + 1, ' ').c_str());
    colour_list();

    the_mouse.xrange((kLeft - 1) * 8, (kRight - 1) * 8);
    the_mouse.yrange((kTop - 1) * 8, (kBottom - 1) * 8);
    the_mouse.setpos(35 * 8, 12 * 8);  // column 36, row 13
    the_mouse.show();
    wait_key("The pointer is shown. A key...");
    the_mouse.setpos(0, 0);  // held at the frame's top left
    wait_key("Moved to 0,0: kept in the frame. A key...");

    status("Click the left button in the frame.");
    while (!the_mouse.leftpressed()) {
    }
    while (the_mouse.leftpressed()) {
    }
    const int column = the_mouse.getx() / 8 + 1, row = the_mouse.gety() / 8 + 1;
    the_mouse.hide();
    printxy(int16_t(column), int16_t(row), 14, 4, "X");
    the_mouse.show();

    the_mouse.hide();
    setblack(4);
    wait_key("Red is black. A key fades it in...");
    fadein(4);
    setrgb(1, 63, 0, 0);
    wait_key("Faded in; blue shows bright red. A key...");
    resetpalette();
    printxy(kLeft + 2, kBottom - 1, 15 + 128, 1, " Bright, not blinking ");
    blinkoff();
    wait_key("Palette reset, blinking off. A key...");
    screenoff();
    printxy(kLeft + 2, kBottom - 3, 14, 2, " Drawn while the screen was off ");
    wait_key("The screen is off. A key turns it on...");
    screenon();
    blinkon();
    wait_key("On again, blinking on. A key ends.");
    fillscreen(' ', 7, 0);
    gotoxy(1, 1);
    cursoron();
    dos_printf("The left button was clicked at column %d, row %d.\n", column, row);
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, mouse_palette, "mouse_palette"); }
