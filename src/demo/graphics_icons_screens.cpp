// Icons: two tool icons of which one at a time is selected, and an
// animated icon that comes to life when clicked.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/ticon.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

namespace {

constexpr const char* kIconProse[] = {
    "What paint program would be complete without icons? Icons are",
    "every bit as intuitive as buttons, and with the KELVORAD program",
    "that comes with the library they take only a few minutes to",
    "create. Check out the action of the icons below...",
};

constexpr const char* kAnimProse[] = {
    "Here's a neat graphic feature that you don't see everyday.",
    "Instead of just reversing an icon when it is selected, why not",
    "bring it to life? An animated icon shows its pictures one after",
    "another for as long as it is active. Click on the icon",
    "below to see what I mean.",
};

void wait_left_release() {
    while (the_mouse.leftpressed()) {
    }
}

}  // namespace

void icons_screen() {
    clear_work_area();
    Tframe around;
    around.init(50, 50, int16_t(getmaxx() - 100), 200, THICK);
    around.show();
    headings(75, kIconProse);
    Tpanel panel;
    panel.init(250, 160, int16_t(getmaxx() - 500), 50, SUNKEN, THICK);
    panel.show();
    Ticon draw, painter;
    draw.init(280, 170, "draw");
    painter.init(330, 170, "painter");
    draw.show();
    painter.show();

    flushkeys();
    // As in a tool palette, at most one of the two is shown selected.
    while (!continue_asked()) {
        if (!the_mouse.leftpressed()) continue;
        if (painter.inside() && !painter.selected()) {
            painter.select();
            draw.show();
            wait_left_release();
        } else if (draw.inside() && !draw.selected()) {
            draw.select();
            painter.show();
            wait_left_release();
        }
    }
}

void animated_icon_screen() {
    clear_work_area();
    Tframe around;
    around.init(50, 50, int16_t(getmaxx() - 100), 300, THICK);
    around.show();
    headings(75, kAnimProse);
    heading(165, "And guess what... Right! These icons are also easy to create");
    heading(180, "using the KELVORAD program");
    Tpanel panel;
    panel.init(270, 230, int16_t(getmaxx() - 540), 70, SUNKEN, THICK);
    panel.show();
    Tanimicon icon;
    icon.init(305, 250, "icon");
    icon.frame(1);
    the_mouse.show();

    while (!continue_asked()) {
        if (!the_mouse.leftpressed() || !icon.inside()) continue;
        // Alive until the right button or a key; that key is not ESC's way out.
        while (!right_button_asked() && !kbhit()) icon.bounce(2);
        flushkeys();
        return;
    }
}
