// Graphic text input: a dialog of two name fields.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/gprintf.h"
#include "graphics/tgstring.h"
#include "graphics/tpanel.h"

namespace {
constexpr const char* kProse[] = {
    "Getting text input from a graphic based application used to be",
    "a chore. The Brixtanola library gives you text input fields for",
    "graphics mode that work just like their text mode cousins, with",
    "a simulated text cursor, the editing keys, and all of the string",
    "handling done for you. Press <ENTER> when a name is complete.",
    "Try out the sample dialog below.",
};
}  // namespace

void text_input_screen() {
    clear_work_area();
    Tframe around;
    around.init(30, 50, int16_t(getmaxx() - 60), 150, THICK);
    around.show();
    headings(75, kProse);

    Tpanel dialog;
    dialog.init(150, 250, int16_t(getmaxx() - 300), 85, SUNKEN, THICK);
    dialog.show();
    setcolor(15);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    gprintf(170, 275, "First Name: ");
    gprintf(170, 305, "Last Name:  ");

    Tgstring first, last;
    first.init(270, 279, 20, 0);
    last.init(270, 309, 20, 0);
    first.show();
    last.show();
    first.input();
    last.input();

    heading(400, "Press <ENTER> to continue...");
    flushkeys();
    continue_wait();
}
