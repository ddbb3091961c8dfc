// The pushbutton screen: three buttons worked with ALT and their hot letters.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/input_demo_helpers.h"
#include "demo/screen_fills.h"
#include "runtime/conio.h"
#include "textui/tbutton.h"
#include "textui/twindow.h"

namespace {

const char* const kExplanation[] = {
    "Pushbuttons provide yet another easy way to get input from",
    "the user. Where a whole menu would be too much, a row of",
    "buttons offers the few choices at a glance. A button is",
    "usually triggered by holding <ALT> and pressing its",
    "highlighted letter, or by clicking it with the mouse, and it",
    "goes down and comes back up just like a real one.",
};

// Scan codes of the ALT combinations.
constexpr int kAltB = 48, kAltU = 22, kAltC = 46;

// Down while ALT is held, then up again.
void animate(Tbutton& button) {
    button.press(3);
    while (altdown()) {
    }
    button.show(3);
}

}  // namespace

void buttons_screen() {
    inputdemo::title_slide("Buttons", 37, 74);
    waitticks(9);

    Twindow window;
    inputdemo::open_explanation(window, 18, 15, "Buttons", kExplanation, 6);
    printc(13, 15, 3, "Give these buttons a try to get a feel for their use...");

    Tbutton one(20, 15, "Button 1", 1);
    Tbutton two(35, 15, "Button 2", 2);
    Tbutton next(50, 15, "Continue", 1);
    one.show(3);
    two.show(3);
    next.show(3);

    for (bool done = false; !done;) {
        if (!kbhit()) continue;
        getch();
        if (!altdown()) {
            flushkeys();
            continue;
        }
        switch (getch()) {  // the scan code of the ALT combination
        case kAltB: animate(one); break;
        case kAltU: animate(two); break;
        case kAltC:
            animate(next);
            done = true;
            break;
        default: break;
        }
    }
    fill_with_shade();
}
