// A program of its own on the library's windows and menus: a titled main
// window with dividers, a pop-up menu in it whose choice is shown in the
// window, and a zoomed question over both. Every window hidden again leaves
// the screen as it was.
#include <brixtanola.h>

#include <cstdio>

namespace {

char items[5][80] = {"", "Open", "Save", "Save as...", "Quit"};

int menu_window() {
    cursoroff();
    fillscreen(176, 15, 1);
    Twindow main_window;
    main_window.init(5, 3, 76, 22, 15, 1, 1, 7);
    main_window.setborder(DOUBLE);
    main_window.title(" File ");
    main_window.show();
    main_window.divider(HOR, DOUBLE, 2);
    main_window.wprintc(1, 14, 1, "Choose from the menu");

    Tmenu menu;
    menu.init(4, items, 10, 6, 16, 0, 7, 15, 4, 1, 8);
    menu.title("Menu");
    for (;;) {
        const int16_t chosen = menu.choose();
        char line[40];
        std::snprintf(line, sizeof line, "You chose %d: %-12s", chosen, chosen ? items[chosen] : "nothing");
        main_window.wprint(40, 5, 15, 1, line);
        if (chosen == 0 || chosen == 4) break;
    }
    menu.hide();

    Twindow question;
    question.init(20, 10, 60, 15, 0, 3, 1, 7);
    question.title("Are you sure?");
    question.zoom();
    question.wprintc(2, 0, 3, "Press a key");
    getch();
    question.hide();
    main_window.wprintc(18, 14, 1, "Press a key to close");
    getch();
    main_window.hide();
    printc(12, 14, 1, "Closed");
    getch();
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return host::run_program(argc, argv, menu_window, "menu_window"); }
