// The checkbox screen: three boxes toggled with SPACE, the focus moved with
// TAB; ENTER goes on once the Continue box is checked.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/input_demo_helpers.h"
#include "demo/screen_fills.h"
#include "runtime/conio.h"
#include "textui/keycodes.h"
#include "textui/tcheckbox.h"
#include "textui/twindow.h"

namespace {

const char* const kExplanation[] = {
    "One final way to capture user input is through the use of",
    "checkboxes. Where a menu or a row of buttons takes exactly one",
    "choice, checkboxes let the user pick as many options as apply.",
    "Each box is toggled on and off with the <SPACE> bar, or with",
    "a click of the mouse, and shows an X while it is checked.",
    "Try the boxes below to see how they work.",
    "Move from one box to the next with the <TAB> key.",
    "When you are ready to go on, check the CONTINUE box",
    "and press <ENTER>.",
};

constexpr int kBoxes = 3;

void toggle(Tcheckbox& box) {
    if (box.ischecked()) box.uncheck();
    else box.check();
}

}  // namespace

void checkboxes_screen() {
    inputdemo::title_slide("Checkboxes", 35, 71);
    waitticks(9);

    Twindow window;
    inputdemo::open_explanation(window, 19, 15, "Checkboxes", kExplanation, 9);

    Tcheckbox boxes[kBoxes] = {{25, 17, 14, 3}, {40, 17, 14, 3}, {55, 17, 14, 3}};
    const char* const labels[kBoxes] = {"Check #1:", "Check #2:", "Continue:"};
    for (int i = 0; i < kBoxes; ++i) {
        printxy(int16_t(25 + 15 * i - 10), 17, 15, 3, labels[i]);
        boxes[i].show();
    }
    Tcheckbox& proceed = boxes[kBoxes - 1];

    cursoron();
    int focus = 0;
    boxes[focus].setcursor();
    for (bool done = false; !done;) {
        if (!kbhit()) continue;
        switch (getch()) {
        case keycode::kSpace: toggle(boxes[focus]); break;
        case keycode::kTab:
            focus = (focus + 1) % kBoxes;
            boxes[focus].setcursor();
            break;
        case keycode::kEnter: done = proceed.ischecked(); break;
        default: flushkeys(); break;
        }
    }
    cursoroff();
    fill_with_shade();
    waitticks(18);
}
