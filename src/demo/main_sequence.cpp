// The demonstration's main routine: one pass through the screens, in order.
#include <cstdio>

#include "demo/demo.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

int demo_main() {
    mouse_check();                 // 1
    welcome_screen();              // 2
    // 3  features_screen();
    window_tutorial();             // 4
    menu_screen();                 // 5
    // 6  strings_screen();
    // 7  buttons_screen();
    // 8  checkboxes_screen();
    // 9  form_screen();
    text_summary();                // 10
    // 11 vidbios_demo();
    // 12 the graphics demonstration
    // 13 the end: close the graphics system (restores the text mode), farewell.
    dos_puts("Thank you for previewing the Brixtanola library from");
    dos_puts("Tamberlyn");
    dos_exit(0);
}
