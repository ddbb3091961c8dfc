#include "demo/text_prompts.h"

#include "console/console.h"
#include "runtime/conio.h"
#include "runtime/dos.h"

namespace {
constexpr int kEnter = 13, kEsc = 27;
constexpr int kNormalAttr = 0x07;  // light grey on black, as DOS leaves a screen
}

void leave_from_text_screen() {
    textattr(kNormalAttr);
    clrscr();
    dos_exit(0);
}

void wait_enter_or_leave() {
    for (;;) {
        const int key = getch();
        if (key == kEsc) leave_from_text_screen();
        if (key == kEnter) return;
        flushkeys();
    }
}

void read_any_key() {
    if (getch() == 0) getch();
}
