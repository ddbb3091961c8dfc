// The demonstration's main routine: one pass through the screens, in order.
#include <cstdio>

#include "bgi/graphics.h"
#include "demo/demo.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

int demo_main() {
    mouse_check();                 // 1
    welcome_screen();              // 2
    features_screen();             // 3
    window_tutorial();             // 4
    menu_screen();                 // 5
    strings_screen();              // 6
    buttons_screen();              // 7
    checkboxes_screen();           // 8
    form_screen();                 // 9
    text_summary();                // 10
    vidbios_demo();                // 11
    graphics_demo();               // 12
    // 13: closing the graphics system gives back the text mode of before.
    closegraph();
    dos_puts("Thank you for previewing the Brixtanola library from");
    dos_puts("Tamberlyn");
    dos_exit(0);
}

void quit_graphics() {
    closegraph();
    dos_puts("You have not seen the entire demonstration.");
    dos_exit(0);
}
