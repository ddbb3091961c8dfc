// A program of its own on panels and buttons: a raised panel holding three
// text buttons and a picture button, framed areas in both styles, and the
// usual button pattern (pressed look while the left button is held, the
// action when it is let go still on the button). The picture of the image
// button is drawn by the program, captured and saved as "star.btn" first.
// ESC ends it; it then says which buttons acted.
#include <brixtanola.h>

namespace {

// A 20x20 picture: a yellow square with a red cross on blue.
void draw_star(int x, int y) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(x, y, x + 19, y + 19);
    setfillstyle(SOLID_FILL, YELLOW);
    bar(x + 4, y + 4, x + 15, y + 15);
    setcolor(RED);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    line(x + 10, y, x + 10, y + 19);
    line(x, y + 10, x + 19, y + 10);
}

// Pressed while held on it; true when let go still on it (sliding off
// cancels).
bool pushed(Tgbutton& b) {
    if (!(the_mouse.leftpressed() && b.inside())) return false;
    b.press();
    while (the_mouse.leftpressed() && b.inside()) {
    }
    b.show();
    return b.inside() != 0;
}

}  // namespace

int panels_buttons() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vgahi();
    screen.clear(CYAN);

    // The face of the picture button, made on the screen and kept in a file.
    the_mouse.hide();
    draw_star(600, 440);
    Tbitmap face;
    face.init(0, 0);
    face.capture(600, 440, 619, 459);
    face.save("star.btn");
    setfillstyle(SOLID_FILL, CYAN);
    bar(600, 440, 619, 459);

    Tpanel board;
    board.init(50, 220, 200, 100, RAISED, THICK);
    board.show();
    Tpanel note;
    note.init(300, 220, 100, 50, SUNKEN, THIN);
    note.show();
    Tframe thick, thin;
    thick.init(50, 335, 200, 100, THICK);
    thick.show();
    thin.init(300, 335, 200, 100, THIN);
    thin.show();
    // Any non-zero relief is raised and any non-zero style thin.
    Tpanel* odd = new Tpanel;
    odd->init(450, 220, 60, 40, 2, 5);
    odd->show();
    delete odd;
    the_mouse.show();

    Tgbutton low, high, off, star;
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    low.init(150, 230, " LOW ", 0);
    high.init(150, 260, " HIGH ", 0);
    off.init(70, 290, "OFF", 0);
    star.init(70, 230, "star", 1);
    low.show();
    high.show();
    off.show();
    star.show();

    int lows = 0, highs = 0, offs = 0, stars = 0;
    the_mouse.setpos(600, 460);
    for (;;) {
        if (kbhit()) {
            if (getch() == 27) break;
            continue;
        }
        if (pushed(low)) ++lows;
        if (pushed(high)) ++highs;
        if (pushed(off)) ++offs;
        if (pushed(star)) ++stars;
    }
    closegraph();
    dos_printf("low %dx%d, high %dx%d, off %dx%d, star %dx%d\n", low.getwidth(), low.getheight(),
               high.getwidth(), high.getheight(), off.getwidth(), off.getheight(), star.getwidth(),
               star.getheight());
    dos_printf("LOW %d, HIGH %d, OFF %d, star %d\n", lows, highs, offs, stars);
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, panels_buttons, "panels_buttons"); }
