// A program of its own on the library's graphics objects: a menu bar with
// two pulldown menus, a graphic window holding check boxes, radio buttons
// and two text buttons, driven by the mouse alone. The window can be
// dragged by its title bar; its close box, the Quit button or "Quit" in the
// File menu asks whether to leave (OK or ENTER leaves, CANCEL or ESC stays),
// and the program then says what was chosen.
#include <brixtanola.h>

#include <cstdio>

namespace {

// The menu bar: a strip of titles along the top of the screen.
constexpr int kBarHeight = 14;

char file_items[][10] = {"", "New", "Open", "Quit"};
char colour_items[][10] = {"", "Blue", "Green", "Cyan", "Grey"};
const int kColours[] = {0, BLUE, GREEN, CYAN, DARKGRAY};

// The window and what is drawn in it, relative to its top-left corner.
class SettingsWindow {
public:
    SettingsWindow() : window(170, 120, 300, 200, 0, LIGHTGRAY, WHITE, BLUE, "Settings") {}

    void open() {
        window.show();
        drawinside();
    }
    void close() { window.hide(); }

    // Drags the window by its title bar; what it holds is drawn again at
    // the new place.
    void drag() {
        window.move();
        drawinside();
    }

    Tgwindow window;
    Tgcheckbox sound, grid, small, large;
    Tgbutton apply, quit;

private:
    void drawinside() {
        const int x = window.getx(), y = window.gety();
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
        const int sound_on = sound.selected(), grid_on = grid.selected();
        const int small_on = small.selected(), large_on = large.selected();
        sound.init(x + 20, y + 40, "Sound");
        grid.init(x + 20, y + 60, "Grid");
        small.init(x + 160, y + 40, "Small");
        large.init(x + 160, y + 60, "Large");
        // init() starts a box unchecked: the window puts back what was
        // chosen.
        sound.drawbox();
        grid.drawbox();
        small.drawround();
        large.drawround();
        if (sound_on) sound.check();
        if (grid_on) grid.check();
        (small_on || !large_on ? small : large).dot();
        apply.init(x + 60, y + 150, " Apply ", 0);
        quit.init(x + 180, y + 150, " Quit ", 0);
        apply.show();
        quit.show();
    }
};

// The pressed look while the left button is held on the button; true when
// it is released still on it.
bool pushed(Tgbutton& b) {
    if (!(the_mouse.leftpressed() && b.inside())) return false;
    b.press();
    while (the_mouse.leftpressed() && b.inside()) {
    }
    b.show();
    return b.inside() != 0;
}

// The OK/CANCEL dialog over the middle of the screen: true for OK.
bool really_quit() {
    Tconfirm dialog;
    dialog.init(220, 210, "Leave the desk?");
    return dialog.run() == 1;
}

// Waits until the left button is let go, so that one press is one action.
void let_go() {
    while (the_mouse.leftpressed()) {
    }
}

}  // namespace

int graphics_desk() {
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
    int background = CYAN;
    screen.clear(int16_t(background));
    the_mouse.setshape(5);

    the_mouse.hide();
    Tpanel menubar;
    menubar.init(0, 0, 639, kBarHeight, RAISED, THIN);
    menubar.show();
    the_mouse.show();
    Tmenutitle file_title, colour_title;
    file_title.init(4, 2, BLACK, LIGHTGRAY, WHITE, BLUE, "File");
    colour_title.init(60, 2, BLACK, LIGHTGRAY, WHITE, BLUE, "Colour");
    Tpulldown file_menu, colour_menu;
    file_menu.init(4, 14, 3, file_items);
    colour_menu.init(60, 14, 4, colour_items);

    SettingsWindow settings;
    settings.open();

    int applied = 0;
    bool done = false;
    the_mouse.setpos(320, 400);
    the_mouse.show();
    while (!done) {
        if (!the_mouse.leftpressed()) continue;
        if (file_title.inside()) {
            file_title.highlight();
            const int item = file_menu.run();
            file_menu.close();
            file_title.show();
            if (item == 3) done = really_quit();
        } else if (colour_title.inside()) {
            colour_title.highlight();
            const int item = colour_menu.run();
            colour_menu.close();
            colour_title.show();
            if (item >= 1 && item <= 4) {
                // A new desk colour around the window, which keeps its place.
                settings.close();
                background = kColours[item];
                the_mouse.hide();
                setfillstyle(SOLID_FILL, background);
                bar(0, kBarHeight + 1, getmaxx(), getmaxy());
                the_mouse.show();
                settings.open();
            }
        } else if (settings.window.inclose()) {
            let_go();
            done = really_quit();
        } else if (settings.window.intitle()) {
            settings.drag();
        } else if (settings.sound.inside()) {
            settings.sound.selected() ? settings.sound.uncheck() : settings.sound.check();
            let_go();
        } else if (settings.grid.inside()) {
            settings.grid.selected() ? settings.grid.uncheck() : settings.grid.check();
            let_go();
        } else if (settings.small.inside() || settings.large.inside()) {
            const bool small = settings.small.inside();
            Tgcheckbox& on = small ? settings.small : settings.large;
            Tgcheckbox& off = small ? settings.large : settings.small;
            off.undot();
            on.dot();
            let_go();
        } else if (pushed(settings.apply)) {
            ++applied;
        } else if (pushed(settings.quit)) {
            done = really_quit();
        } else {
            let_go();
        }
    }
    settings.close();
    closegraph();
    dos_printf("Sound %s, grid %s, %s size, applied %d time%s, desk colour %d.\n",
               settings.sound.selected() ? "on" : "off", settings.grid.selected() ? "on" : "off",
               settings.small.selected() ? "small" : "large", applied, applied == 1 ? "" : "s", background);
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, graphics_desk, "graphics_desk"); }
