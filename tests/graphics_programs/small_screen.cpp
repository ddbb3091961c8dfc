// A program of its own on the 320x200 256-colour screen (Tgscreen::vga256):
// a raised panel with a text button and a picture button, an icon, a menu
// title with its pulldown, a graphic window and a text field, used with the
// mouse and the keys as on the large screen. What the objects answered is
// written out at the end.
#include <brixtanola.h>

#include <string>

namespace {

char items[][10] = {"", "One", "Two", "Three"};

// A 20x20 picture for the button and the first 20x16 of it for the icon.
void draw_picture(int x, int y) {
    setfillstyle(SOLID_FILL, YELLOW);
    bar(x, y, x + 19, y + 19);
    setfillstyle(SOLID_FILL, RED);
    bar(x + 5, y + 5, x + 14, y + 10);
}

}  // namespace

int small_screen() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vga256();
    if (graphresult() != grOk) return 1;
    screen.clear(CYAN);
    the_mouse.hide();
    draw_picture(290, 170);
    Tbitmap picture;
    picture.init(0, 0);
    picture.capture(290, 170, 309, 189);
    picture.save("sun.btn");
    picture.capture(290, 170, 309, 185);
    picture.save("sun.icn");
    setfillstyle(SOLID_FILL, CYAN);
    bar(290, 170, 309, 189);

    Tpanel board;
    board.init(10, 20, 150, 80, RAISED, THICK);
    board.show();
    the_mouse.show();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    Tgbutton ok, sun;
    ok.init(20, 30, " OK ", 0);
    sun.init(20, 60, "sun", 1);
    ok.show();
    sun.show();
    Ticon icon;
    icon.init(100, 40, "sun");
    icon.show();
    Tmenutitle title;
    title.init(200, 2, WHITE, BLUE, BLUE, WHITE, "Menu");
    Tpulldown menu;
    menu.init(200, 13, 3, items);

    std::string log;
    while (!kbhit()) {
        if (!the_mouse.leftpressed()) continue;
        if (ok.inside()) {
            ok.press();
            while (the_mouse.leftpressed()) {
            }
            ok.show();
            log += "ok ";
        } else if (sun.inside()) {
            sun.press();
            while (the_mouse.leftpressed()) {
            }
            sun.show();
            log += "sun ";
        } else if (title.inside()) {
            title.highlight();
            log += "menu" + std::to_string(menu.run()) + " ";
            menu.close();
            title.show();
        } else if (icon.clicked()) {  // waits for the release: the last test
            icon.select();
            log += "icon ";
        }
    }
    getch();

    Tgwindow w(170, 60, 140, 80, 0, LIGHTGRAY, WHITE, BLUE, "Small");
    w.show();
    Tgstring field;
    field.init(185, 110, 12, 1);
    field.show();
    field.input();
    w.hide();
    the_mouse.setpos(300, 190);
    while (!kbhit()) {
    }
    getch();
    closegraph();
    dos_printf("%sfield [%s], button %dx%d, picture %dx%d\n", log.c_str(), field.getstr(), sun.getwidth(),
               sun.getheight(), icon.picture() ? 20 : 0, icon.picture() ? 16 : 0);
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, small_screen, "small_screen"); }
