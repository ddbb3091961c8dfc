// A program of its own on graphic windows and the confirmation dialog: a
// window over a striped desk, dragged by its title bar, resized by its
// corner, its background moved out to its file with the S key, and closed by
// its close box after the dialog says OK (ESC or CANCEL there keeps it).
// At the end it tells how the window went and how many pixels of the desk
// differ from the stripes it painted.
#include <brixtanola.h>

#include <string>

namespace {

// The desk: vertical stripes of eight colours, with a dark grey grid.
int desk_colour(int x, int y) {
    if (x % 40 == 0 || y % 40 == 0) return DARKGRAY;
    return 1 + (x / 40) % 7;
}

void paint_desk() {
    for (int x = 0; x < 640; x += 40) {
        setfillstyle(SOLID_FILL, desk_colour(x + 1, 1));
        bar(x, 0, x + 39, 479);
    }
    setcolor(DARKGRAY);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    for (int x = 0; x < 640; x += 40) line(x, 0, x, 479);
    for (int y = 0; y < 480; y += 40) line(0, y, 639, y);
}

long desk_damage() {
    the_mouse.hide();
    long wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (int(getpixel(x, y)) != desk_colour(x, y)) ++wrong;
    the_mouse.show();
    return wrong;
}

void write_in(Tgwindow& w) {
    the_mouse.hide();
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(BLACK);
    outtextxy(w.getx() + 10, w.gety() + 30, "Notes");
    the_mouse.show();
}

bool confirmed(const char* question) {
    Tconfirm dialog;
    dialog.init(220, 200, question);
    return dialog.run() == 1;
}

}  // namespace

int windows_dialog() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vgahi();
    the_mouse.hide();
    paint_desk();
    the_mouse.show();

    Tgwindow notes(100, 100, 200, 120, 0, WHITE, YELLOW, BLUE, "Notes");
    notes.show();
    write_in(notes);
    std::string log;
    bool open = true;
    while (open) {
        if (kbhit()) {
            const int key = getch();
            if (key == 's') log += notes.saveback() ? "saved " : "not-saved ";
            if (key == 27) break;
            continue;
        }
        if (!the_mouse.leftpressed()) continue;
        if (notes.inclose()) {
            while (the_mouse.leftpressed()) {
            }
            if (confirmed("Close the notes?")) {
                notes.hide();
                open = false;
                log += "closed ";
            } else {
                log += "kept ";
            }
        } else if (notes.intitle()) {
            notes.move();
            write_in(notes);
            log += "moved ";
        } else if (notes.incorner()) {
            notes.resize();
            write_in(notes);
            log += "resized ";
        }
    }
    const std::string place = std::to_string(notes.getx()) + "," + std::to_string(notes.gety()) + " " +
                              std::to_string(notes.getwidth()) + "x" + std::to_string(notes.getheight());
    const long damage = desk_damage();
    the_mouse.setpos(600, 460);
    while (!kbhit()) {
    }
    getch();
    closegraph();
    dos_printf("%s\nwindow at %s\ndesk pixels changed: %ld\n", log.c_str(), place.c_str(), damage);
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, windows_dialog, "windows_dialog"); }
