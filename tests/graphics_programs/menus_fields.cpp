// A program of its own on pulldown menus and graphic text fields: a menu bar
// with two titles whose menus follow the held left button, then a field
// edited with the keys, in a loop the way a form would run it. Each choice
// and the field's text and caret are written out at the end.
#include <brixtanola.h>

#include <string>

namespace {

char edit_items[][10] = {"", "Cut", "Copy", "Paste", "Delete-me"};
char view_items[][10] = {"", "Zoom", "Grid"};

}  // namespace

int menus_fields() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vgahi();
    screen.clear(LIGHTGRAY);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 639, 14);
    Tmenutitle edit, view;
    edit.init(8, 2, WHITE, BLUE, BLUE, WHITE, "Edit");
    view.init(60, 2, WHITE, BLUE, BLUE, WHITE, "View");
    Tpulldown edit_menu, view_menu;
    edit_menu.init(8, 15, 4, edit_items);
    view_menu.init(60, 15, 2, view_items);

    // The menus, until a key: each pull says what it chose.
    std::string chosen;
    the_mouse.show();
    while (!kbhit()) {
        if (!the_mouse.leftpressed()) continue;
        Tmenutitle* title = edit.inside() ? &edit : view.inside() ? &view : nullptr;
        if (!title) continue;
        Tpulldown& menu = title == &edit ? edit_menu : view_menu;
        title->highlight();
        const int item = menu.run();
        const int open = menu.isopen();
        menu.close();
        title->show();
        chosen += std::to_string(item) + (open && !menu.isopen() ? " " : "! ");
    }
    getch();
    // Run without the button held: drawn, and nothing chosen.
    const int unheld = view_menu.run();
    view_menu.close();

    // The field: typed into and edited until ENTER.
    Tgstring name;
    name.init(200, 300, 12, 0);
    name.show();
    name.input();
    const std::string typed = name.getstr();
    const int caret = name.getcaretx() - 200, insertion = name.getcurx() - 200;
    // And again from the start after reset().
    name.reset();
    name.show();
    name.input();
    the_mouse.setpos(600, 460);
    while (!kbhit()) {
    }
    getch();
    closegraph();
    dos_printf("menus: %s\n", chosen.c_str());
    dos_printf("unheld: %d\n", unheld);
    dos_printf("typed: [%s], caret at x%+d, insertion point %d\n", typed.c_str(), caret, insertion);
    dos_printf("after reset: [%s]\n", name.getstr());
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, menus_fields, "menus_fields"); }
