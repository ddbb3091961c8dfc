// A program of its own on the library, in graphics mode: 640x480 in 16
// colours started through Tgscreen, a box and a shaded box, lines of
// formatted text that step down by themselves, a drawable of its own on
// Tgraphic moved with relocate, and a click on the box through the mouse.
#include <brixtanola.h>

namespace {

// A small cross at its position, in its pen colour.
class Cross : public Tgraphic {
public:
    void draw() override {
        the_mouse.hide();
        setcolor(getpen());
        setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
        line(getx() - 5, gety(), getx() + 5, gety());
        line(getx(), gety() - 5, getx(), gety() + 5);
        the_mouse.show();
    }
};

}  // namespace

int graphics_start() {
    if (!the_mouse.reset()) {
        dos_puts("This program needs a mouse driver.");
        return 1;
    }
    Tgscreen screen;
    screen.vgahi();
    if (graphresult() != grOk) {
        dos_puts("This program needs a VGA.");
        return 1;
    }
    screen.clear(BLUE);
    the_mouse.setshape(5);  // the usual arrow

    Tbox box, shaded;
    box.init(100, 100, 200, 100, LIGHTGRAY);
    shaded.init(350, 100, 200, 100, YELLOW);
    the_mouse.hide();  // a box leaves the pointer to its caller
    box.show(WHITE);
    shaded.shade();
    the_mouse.show();

    setcolor(BLACK);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    int x = 110, y = 110;
    gprintfln(&x, &y, "A box at %d,%d", 100, 100);
    gprintfln(&x, &y, "%d by %d pixels", 200, 100);
    gprintfln(&x, &y, "filled in colour %d", box.getfill());
    gprintfln(&x, &y, "Click in it.");

    Cross cross;
    cross.init(320, 300, LIGHTRED);
    cross.draw();

    setcolor(WHITE);
    gprintf(20, 20, "%d x %d pixels", getmaxx() + 1, getmaxy() + 1);
    the_mouse.setpos(500, 400);
    the_mouse.show();
    while (!box.clicked()) {
    }
    const int cx = the_mouse.getx(), cy = the_mouse.gety();
    setcolor(WHITE);
    gprintf(20, 40, "You clicked the box. A key ends.");
    cross.relocate(400, 300);  // moves it; nothing is drawn
    cross.draw();
    getch();
    closegraph();
    dos_printf("The box was clicked at %d,%d.\n", cx, cy);
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, graphics_start, "graphics_start"); }
