// The opening screen: the welcome paragraph, the sliding titles, the DEMO
// window and the stars running round it until ENTER.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "demo/text_prompts.h"
#include "runtime/conio.h"
#include "textui/twindow.h"

namespace {

constexpr int kEnter = 13, kEsc = 27;

constexpr const char* kWelcome[] = {
    "This demonstration program is a compilation of demos",
    "of the libraries that together make up the Brixtanola library.",
    "The functions you are about to see, and many more besides,",
    "are all available in the complete Brixtanola library",
    "from Tamberlyn.",
};

// After a leg of the stars: ENTER goes back into the console's input for
// the next screen and ends the loop; ESC after the last leg leaves the
// program; anything else is dropped, an extended key with its scan code (so
// that ALT+= or ALT+], whose scan codes are 13 and 27, are no ENTER or ESC).
// True when the loop ends.
bool star_leg_done(bool last_leg) {
    if (!kbhit()) return false;
    const int key = getch();
    if (key == 0) {
        getch();
        return false;
    }
    if (key == kEnter) {
        ungetch(kEnter);
        return true;
    }
    if (key == kEsc && last_leg) leave_from_text_screen();
    return false;
}

void run_stars() {
    const char* stars = "***";
    for (;;) {
        slideright(16, 25, 53, 11, 1, stars);
        if (star_leg_done(false)) return;
        slideup(53, 16, 5, 11, 1, stars);
        if (star_leg_done(false)) return;
        slideleft(5, 53, 25, 11, 1, stars);
        if (star_leg_done(false)) return;
        slidedown(25, 5, 16, 11, 1, stars);
        if (star_leg_done(true)) return;
    }
}

}  // namespace

void welcome_screen() {
    Twindow demo;

    clear_to_colour(0);
    for (int i = 0; i < 5; ++i) printc(int16_t(8 + i), 15, 0, kWelcome[i]);
    printc(22, 143, 0, "Press any key to begin...");
    getch();
    flushkeys();

    clear_to_colour(1);
    waitticks(8);
    slidedown(37, 1, 7, 14, 1, "Welcome");
    waitticks(3);
    slideright(9, 1, 35, 14, 1, "To The World");
    waitticks(3);
    slideleft(11, 79, 40, 14, 1, "Of");
    waitticks(3);
    slideup(31, 25, 14, 15, 1, ">>>  Brixtanola  <<<");

    demo.init(5, 18, 76, 24, 0, 3, 0, 0);
    demo.setborder(DOUBLE);
    demo.zoom();
    demo.title(" DEMO ");
    demo.border();
    demo.wprintc(2, 15, 3, "The Brixtanola Library Demo");
    demo.wprintc(3, 15, 3, "Copyright (c) Tamberlyn. All rights reserved.");
    demo.wprintc(5, 14, 3, "Press <ENTER> to continue...");

    run_stars();
    clear_to_colour(1);
}
