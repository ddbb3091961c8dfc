// The menu screen: what Tmenu is, then a sample menu to try.
#include <cstdio>

#include "console/console.h"
#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "demo/text_prompts.h"
#include "runtime/dosio.h"
#include "textui/tmenu.h"
#include "textui/twindow.h"

namespace {

constexpr const char* kAboutMenus[] = {
    "The Tmenu class is descended from the Twindow class,",
    "so every member function of Twindow works on a Tmenu too:",
    "borders, titles, shadows, colours and zooming are all there.",
    "In its simplest form a Tmenu is handed the structure of the",
    "menu selections, and it returns the value the user chose.",
    "It is every bit as powerful, and as easy to use,",
    "as the Twindow class itself.",
};

constexpr char kSampleItems[5][80] = {"", "Item number 1", "Item number 2", "Item number 3", "Continue"};

void explain() {
    clear_to_colour(1);
    waitticks(12);
    slideright(12, 1, 38, 14, 1, "Menus");
    waitticks(36);
    slideright(12, 38, 76, 14, 1, "Menus");

    fill_with_shade();
    waitticks(18);
    fill_with_shade();

    Twindow about;
    about.init(5, 3, 76, 15, 15, 3, 1, 7);
    about.setborder(DOUBLE);
    about.zoom();
    about.divider(HOR, DOUBLE, 2);
    about.wprintc(1, 14, 3, "Menus");
    for (int i = 0; i < 7; ++i) printc(int16_t(7 + i), 15, 3, kAboutMenus[i]);
    waitticks(90);
    printc(25, 143, 1, "Press <ENTER> to continue...");
    wait_enter_or_leave();
}

void try_the_sample() {
    fill_with_shade();
    Tmenu sample;
    sample.init(4, kSampleItems, 10, 13, 20, 15, 1, 14, 5, 1, 8);
    sample.title("Sample");

    Twindow hint;
    hint.init(15, 4, 66, 8, 15, 1, 1, 7);
    hint.zoom();
    printc(6, 14, 1, "Go ahead, experiment with this sample menu.");

    for (;;) {
        const int16_t choice = sample.choose();
        if (choice == 4) {
            sample.setfg(7);
            waitticks(9);
            break;
        }
        if (choice == 0) continue;  // ESC only starts the menu again
        sample.setfg(7);
        printfxy(50, 13, 15, 1, "You chose %d", choice);
        dos_putchar('\a');
        waitticks(18);
        sample.setfg(15);
    }
    sample.hide();
    fill_with_shade();
}

}  // namespace

void menu_screen() {
    explain();
    try_the_sample();
}
