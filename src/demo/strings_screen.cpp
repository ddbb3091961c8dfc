// The string input screen: Tstring, Tnumeral and Tdate explained, then a
// five-field form to fill in.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/input_demo_helpers.h"
#include "demo/screen_fills.h"
#include "demo/text_prompts.h"
#include "textui/tnumeral.h"
#include "textui/tstring.h"
#include "textui/twindow.h"

namespace {

const char* const kIntroduction[] = {
    "The Tstring class is going to be your best friend. There is",
    "hardly a program that does not ask its user for a name, a file",
    "or a number, and Tstring, with its descendants Tnumeral and",
    "Tdate, does the typing, the editing and the checking for you.",
    "Have you ever tried to design a form that would let the user",
    "move freely from field to field, forward and back, with TAB,",
    "the arrow keys, ENTER or the mouse? Every field tells you which",
    "key ended its input, so your form decides where to go next.",
};

const char* const kFeatures[] = {
    "Force strings to all capitals",
    "Detect <ENTER>, <ESC>, <TAB>, <UP ARROW>, <DN ARROW>",
    "<HOME>, <END>, <BACKSPACE>, <DEL>, as well as mouse keypresses",
    "Return numerals as ints, floats, or longs",
    "Change the colors of the input fields",
    "Format and verify date fields",
};

constexpr int kNameFields = 4;

// UP ARROW goes back (from the first field to the last), DOWN ARROW in the
// last field to the first, ENTER or ESC in the last field ends the form,
// and anything else moves on.
void fill_form(Tstring (&names)[kNameFields], Tnumeral& age) {
    int current = 0;
    for (;;) {
        if (current < kNameFields) {
            Tstring& field = names[current];
            field.forminput();
            current = field.uppressed() ? (current + kNameFields) % (kNameFields + 1) : current + 1;
            continue;
        }
        age.forminput();
        if (age.uppressed()) current = kNameFields - 1;
        else if (age.downpressed()) current = 0;
        else return;  // ENTER or ESC
    }
}

}  // namespace

void strings_screen() {
    inputdemo::title_slide("Strings", 37, 74);

    Twindow intro;
    inputdemo::open_explanation(intro, 16, 0, "String Input", kIntroduction, 8);
    waitticks(90);
    printc(25, 143, 1, "Press <ENTER> to continue");
    wait_enter_or_leave();
    intro.hide();
    fill_with_shade();

    Twindow form;
    form.init(10, 5, 71, 17, 14, 2, 1, 7);
    form.title("Input");
    form.show();

    Tstring names[kNameFields];
    names[0].init(40, 7, 15, 0);
    names[1].init(40, 9, 10, 0);
    names[2].init(40, 11, 20, 0);
    names[3].init(40, 13, 25, 0);
    Tnumeral age;
    age.init(40, 15, 2, 0);
    for (auto& field : names) field.setcolors(15, 0);
    age.setcolors(15, 0);

    printc(2, 14, 1, "Try this one on for size...");
    printc(3, 14, 1, "Notice that all of the standard editing keys are available.");
    const char* const labels[] = {"Last name: ", "First name: ", "Address: ", "City, State, Zip: "};
    for (int i = 0; i < kNameFields; ++i) {
        printxy(15, int16_t(7 + 2 * i), 14, 2, labels[i]);
        names[i].show();
    }
    printxy(15, 15, 14, 2, "Age: ");
    age.show();

    cursoron();
    fill_form(names, age);
    cursoroff();

    printfxy(35, 20, 15, 1, "%s %s", names[1].getstr(), names[0].getstr());
    printfxy(35, 21, 15, 1, "%s", names[2].getstr());
    printfxy(35, 22, 15, 1, "%s", names[3].getstr());
    printfxy(35, 23, 15, 1, "%d", age.getint());
    waitticks(36);

    form.hide();
    fill_with_shade();
    intro.zoom();  // the frame only: the divider is not drawn again
    printc(5, 14, 3, "Additional features");
    inputdemo::print_lines(7, 15, 3, kFeatures, 6);
    waitticks(90);
    flushkeys();
    printc(25, 143, 1, "Press <ENTER> to continue...");
    read_any_key();
}
