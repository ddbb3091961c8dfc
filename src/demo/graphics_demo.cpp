// The graphics half of the demonstration: the mouse and the graphics mode
// checked, the title screen, then every graphics screen in order.
#include "bgi/graphics.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

void need_mouse() {
    if (the_mouse.reset()) return;
    dos_puts("Unable to detect mouse driver. Graphic portion of this demo");
    dos_puts("requires a mouse.");
    dos_exit(1);
}

void enter_graphics() {
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) {
        dos_puts("Could not establish 640 x 480 16 color graphics mode");
        dos_exit(1);
    }
}

constexpr const char* kMaker = "Brixtanola graphics library  -  Tamberlyn";

}  // namespace

void graphics_title_screen(Tframe& title, Tpanel& status) {
    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, getmaxx(), getmaxy());
    title.init(50, 75, 540, 125, THICK);
    title.show();
    heading(100, "Brixtanola graphics demonstration for Borland C++ and");
    heading(115, "Turbo C++. This demo and the included graphics library file(s)");
    heading(130, "are copyright (c) 1993 by Tamberlyn. All rights reserved.");
    heading(160, "Press the <ENTER> key or the right mouse key to progress through");
    heading(175, "the demo.");
    status.init(3, 455, 634, 21, RAISED, THIN);
    status.show();
    heading(465, kMaker);
    the_mouse.show();
    continue_wait();
}

void graphics_setup() {
    need_mouse();
    enter_graphics();
    delay(1000);
}

void graphics_demo() {
    graphics_setup();
    Tframe title;
    Tpanel status;
    graphics_title_screen(title, status);
    text_buttons_screen();
    image_buttons_screen();
    icons_screen();
    animated_icon_screen();
    panels_screen();
    pulldown_screen();
    text_input_screen();
    pointers_screen();
    graphics_closing();
}
