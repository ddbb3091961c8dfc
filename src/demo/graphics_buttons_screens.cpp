// Graphic buttons: three text buttons that play tones, and two picture
// buttons with sound effects. Each acts on release, and only when the
// pointer is still on it.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tgbutton.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/dos.h"

namespace {

constexpr const char* kTextProse[] = {
    "Buttons are one of the most fundamental graphic objects.",
    "They are a popular way to get input from the user, and the",
    "programmer has complete control over them: whether the action",
    "happens when the button is pressed or when it is released,",
    "how long the button stays depressed, and what happens when",
    "the pointer slides off it before the mouse key is let go.",
    "Experiment with the buttons below.",
};

constexpr const char* kImageProse[] = {
    "Buttons can have not only text labels, but graphics as well!",
    "A picture makes a button nicer to look at and more intuitive",
    "to use, since it can tell at a glance what the button does.",
    "See if you can guess the outcome of each of",
    "the buttons below.",
};

// Holds the pressed look while the left button stays down on the button,
// then draws the released look; true when the pointer is still on it.
bool released_on(Tgbutton& button) {
    button.press();
    while (the_mouse.leftpressed() && button.inside()) {
    }
    button.show();
    return button.inside();
}

struct ToneButton {
    Tgbutton button;
    unsigned hz;
};

void play(unsigned hz) {
    sound(hz);
    delay(500);
    nosound();
}

}  // namespace

void text_buttons_screen() {
    clear_work_area();
    Tframe around;
    around.init(30, 70, 580, 230, THICK);
    around.show();
    headings(85, kTextProse);
    Tpanel panel;
    panel.init(130, 220, 390, 45, SUNKEN, THICK);
    panel.show();
    ToneButton buttons[3];
    buttons[0].button.init(150, 230, " LOW ", 0);
    buttons[1].button.init(300, 230, " MED ", 0);
    buttons[2].button.init(450, 230, " HI  ", 0);
    buttons[0].hz = 220, buttons[1].hz = 440, buttons[2].hz = 880;
    for (ToneButton& b : buttons) b.button.show();

    flushkeys();
    for (;;) {
        bool played = false;
        if (the_mouse.leftpressed())
            for (ToneButton& b : buttons) {
                // Sliding off one button onto the next moves the press there.
                if (!b.button.inside()) continue;
                if (released_on(b.button)) {
                    play(b.hz);
                    played = true;
                    break;
                }
            }
        if (!played && continue_asked()) return;
    }
}

void image_buttons_screen() {
    clear_work_area();
    Tframe around;
    around.init(50, 50, int16_t(getmaxx() - 100), 250, THICK);
    around.show();
    headings(75, kImageProse);
    heading(165, "By the way, these graphic buttons are easy to create using the");
    heading(180, "KELVORAD program supplied in this package.");
    Tpanel panel;
    panel.init(270, 220, 100, 50, SUNKEN, THICK);
    panel.show();
    Tgbutton siren_button, phone_button;
    siren_button.init(285, 235, "siren", 1);
    phone_button.init(330, 235, "telefone", 1);
    siren_button.show();
    phone_button.show();

    flushkeys();
    while (!continue_asked()) {
        if (!the_mouse.leftpressed()) continue;
        if (siren_button.inside()) {
            if (released_on(siren_button)) siren();
        } else if (phone_button.inside()) {
            if (released_on(phone_button)) telephone();
        }
    }
}
