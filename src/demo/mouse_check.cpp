// Step 1 of the demonstration: is there a mouse driver?
#include "console/console.h"
#include "demo/demo.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

void mouse_check() {
    clrscr();
    flushkeys();
    if (!the_mouse.reset()) {
        dos_puts("Mouse driver not found. If you have a mouse, press <ESC> now");
        dos_puts("to exit and load your mouse driver. Press any other key to continue.");
        const int key = getch();
        if (key == 27) dos_exit(1);
        if (key == 0) getch();  // the scan code of an extended key, so that it answers nothing later
    }
    the_mouse.lock();
    cursoroff();
}
